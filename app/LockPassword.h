#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

// The password kept in the Lock file: its first line, bytes exactly as stored
// (Windows-1251). The text ends at its first NUL and breaks at CR LF, a lone
// CR or a lone LF.
class LockPassword
{
public:
    static constexpr int MaxEntryLength = 255; // what the prompt lets one type

    // How much of the Lock file is read. Only a first line of at most
    // MaxEntryLength bytes can ever match, so any prefix longer than that
    // decides exactly as the whole file would; the bound keeps a huge or
    // sparse Lock from filling memory.
    static constexpr qsizetype ReadLimit = 4096;

    // The first line, or nothing when the text yields no line at all.
    static std::optional<QByteArray> firstLine(QByteArrayView content);

    // Whether `entry` opens a Lock file of this content. A text with no line
    // takes any entry; an entry Windows-1251 cannot encode matches nothing.
    static bool accepts(QByteArrayView content, const QString& entry);

    // Overwrites the text in place, so that no copy of a password outlives its use.
    static void wipe(QByteArray& bytes);
    static void wipe(QString& text);

private:
    // Compares in a time that does not tell how many leading bytes matched.
    static bool sameBytes(QByteArrayView a, QByteArrayView b);
};
