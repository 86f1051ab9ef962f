#include "app/LockPassword.h"

#include <QStringEncoder>
#include <algorithm>

std::optional<QByteArray> LockPassword::firstLine(const QByteArray& content)
{
    const qsizetype nul = content.indexOf('\0');
    const QByteArray text = nul < 0 ? content : content.left(nul);
    if (text.isEmpty())
        return std::nullopt;
    const auto end =
        std::find_if(text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; });
    return QByteArray(text.begin(), end - text.begin());
}

bool LockPassword::accepts(const QByteArray& content, const QString& entry)
{
    const std::optional<QByteArray> password = firstLine(content);
    if (!password)
        return true;
    if (entry.size() > MaxEntryLength)
        return false;
    QStringEncoder encoder("windows-1251");
    if (!encoder.isValid())
        return false;
    const QByteArray typed = encoder.encode(entry);
    if (encoder.hasError())
        return false;
    return sameBytes(typed, *password);
}

bool LockPassword::sameBytes(const QByteArray& a, const QByteArray& b)
{
    // Runs over the longer of the two whatever the contents, and never stops early.
    const qsizetype length = std::max(a.size(), b.size());
    unsigned difference = a.size() == b.size() ? 0u : 1u;
    for (qsizetype i = 0; i < length; ++i) {
        const auto x = static_cast<unsigned char>(i < a.size() ? a[i] : 0);
        const auto y = static_cast<unsigned char>(i < b.size() ? b[i] : 0);
        difference |= static_cast<unsigned>(x ^ y);
    }
    return difference == 0;
}
