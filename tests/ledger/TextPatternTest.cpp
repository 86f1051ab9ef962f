#include "ledger/TextPattern.h"

#include <QString>
#include <QStringDecoder>
#include <gtest/gtest.h>
#include <string>

namespace {

// One byte as the list shows it: the code page, with U+FFFD for the gap and for controls.
QString shownText(unsigned char byte)
{
    QStringDecoder decoder("windows-1251");
    const char raw = static_cast<char>(byte);
    const QString decoded = decoder(QByteArrayView(&raw, 1));
    if (decoder.hasError() || decoded.size() != 1 ||
        decoded.at(0).category() == QChar::Other_Control)
        return QString(QChar(QChar::ReplacementCharacter));
    return decoded;
}

} // namespace

// Two bytes compare equal exactly when Qt's case-insensitive comparison of their shown
// characters says so.
TEST(TextPattern, FoldsCaseAsQtComparesTheShownCharacters)
{
    for (unsigned a = 1; a < 256; ++a) {
        const QString shownA = shownText(static_cast<unsigned char>(a));
        for (unsigned b = 1; b < 256; ++b) {
            const bool same =
                shownA.compare(shownText(static_cast<unsigned char>(b)), Qt::CaseInsensitive) == 0;
            const bool folded = TextPattern::fold(static_cast<unsigned char>(a)) ==
                                TextPattern::fold(static_cast<unsigned char>(b));
            ASSERT_EQ(folded, same) << std::hex << a << " " << b;
        }
    }
}

TEST(TextPattern, FindsASubstringOfTheShownText)
{
    const struct
    {
        const char* pattern; // UTF-8, as typed
        std::string bytes;   // Windows-1251, as stored
        bool found;
    } cases[] = {
        {"21:05", "07.03.2004  21:05:09", true},
        {"2004  21", "07.03.2004  21:05:09", true},
        {"21:06", "07.03.2004  21:05:09", false},
        {"07.03.2004  21:05:09!", "07.03.2004  21:05:09", false}, // longer than the text
        {"", "", true},
        {"", "1534", true},
        {"aab", "aaab", true},                                   // a partial match first
        {"трафик", "\xD2\xD0\xC0\xD4\xC8\xCA (\xEA\xC1)", true}, // ТРАФИК (кБ)
        {"КБ", "\xD2\xD0\xC0\xD4\xC8\xCA (\xEA\xC1)", true},     // кБ
        {"ёж", "\xA8\xC6", true},                                // ЁЖ
        {"е", "\xA8", false},                                    // Ё is not Е
        {"їі", "\xAF\xB2", true},                                // ЇІ
        {"Modem", "mODEM", true},
        {"\xEF\xBF\xBD", "a\x01z", true},   // a control shows as U+FFFD
        {"a\xEF\xBF\xBDz", "a\x98z", true}, // so does the gap
        {"\xEF\xBF\xBD", "az", false},
        {"\t", "a\tz", false},                   // shown as U+FFFD, never as a tab
        {"\xE4\xB8\xAD", "\xE4\xB8\xAD", false}, // 中: not in the code page
        {"\xC2\x98", "a\x98z", false},           // U+0098 is shown as U+FFFD
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(TextPattern(c.pattern).isIn(c.bytes), c.found);
    }
    EXPECT_TRUE(TextPattern("").isEmpty());
    EXPECT_FALSE(TextPattern("\xE4\xB8\xAD").isEmpty()) << "matches nothing rather than all";
}
