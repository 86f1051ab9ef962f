#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The password kept in the Lock file: its first line, bytes exactly as stored
// (Windows-1251). The text ends at its first NUL and breaks at CR LF, a lone
// CR or a lone LF.
class LockPassword
{
public:
    static constexpr int MaxEntryLength = 255; // what the prompt lets one type

    // The first line, or nothing when the text yields no line at all.
    static std::optional<QByteArray> firstLine(const QByteArray& content);

    // Whether `entry` opens a Lock file of this content. A text with no line
    // takes any entry; an entry Windows-1251 cannot encode matches nothing.
    static bool accepts(const QByteArray& content, const QString& entry);

private:
    // Compares in a time that does not tell how many leading bytes matched.
    static bool sameBytes(const QByteArray& a, const QByteArray& b);
};
