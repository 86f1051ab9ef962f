#include "app/LockPassword.h"

#include <QStringEncoder>
#include <algorithm>
#include <cstring>

std::optional<QByteArray> LockPassword::firstLine(QByteArrayView content)
{
    const qsizetype nul = content.indexOf('\0');
    const QByteArrayView text = nul < 0 ? content : content.first(nul);
    if (text.isEmpty())
        return std::nullopt;
    const auto end =
        std::find_if(text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; });
    return QByteArray(text.data(), end - text.begin());
}

bool LockPassword::accepts(QByteArrayView content, const QString& entry)
{
    std::optional<QByteArray> password = firstLine(content);
    if (!password)
        return true;
    bool same = false;
    if (entry.size() <= MaxEntryLength) {
        QStringEncoder encoder("windows-1251");
        if (encoder.isValid()) {
            QByteArray typed = encoder.encode(entry);
            same = !encoder.hasError() && sameBytes(typed, *password);
            wipe(typed);
        }
    }
    wipe(*password);
    return same;
}

void LockPassword::wipe(QByteArray& bytes)
{
    // data() copies only a shared text; ours are not shared.
    if (!bytes.isEmpty())
        explicit_bzero(bytes.data(), static_cast<size_t>(bytes.size()));
    bytes.clear();
}

void LockPassword::wipe(QString& text)
{
    if (!text.isEmpty())
        explicit_bzero(text.data(), static_cast<size_t>(text.size()) * sizeof(QChar));
    text.clear();
}

bool LockPassword::sameBytes(QByteArrayView a, QByteArrayView b)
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
