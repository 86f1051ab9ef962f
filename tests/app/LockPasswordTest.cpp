#include "app/LockPassword.h"

#include <gtest/gtest.h>

namespace {

struct Case
{
    const char* name;
    QByteArray content;
    QString entry;
    bool accepted;
};

QByteArray bytes(const char* text, qsizetype size)
{
    return QByteArray(text, size);
}

} // namespace

TEST(LockPasswordTest, FirstLineDecides)
{
    const QByteArray cyrillic("\xCF\xE0\xF0\xEE\xEB\xFC"); // "Пароль" in Windows-1251
    const auto u = [](const char* text) { return QString::fromUtf8(text); };
    const Case cases[] = {
        {"only CR LF: an empty password", "\r\n", QString(), true},
        {"only CR LF, something typed", "\r\n", u("x"), false},
        {"only LF", "\n", QString(), true},
        {"only CR", "\r", QString(), true},
        {"NUL first: any entry", bytes("\0secret", 7), u("whatever"), true},
        {"NUL first: empty entry", bytes("\0secret", 7), QString(), true},
        {"text ends at NUL", bytes("abc\0def", 7), u("abc"), true},
        {"nothing after NUL counts", bytes("abc\0def", 7), u("abcdef"), false},
        {"first of CR LF lines", "first\r\nsecond\r\n", u("first"), true},
        {"second line refused", "first\r\nsecond\r\n", u("second"), false},
        {"lone CR breaks", "first\rsecond", u("first"), true},
        {"lone LF breaks", "first\nsecond", u("first"), true},
        {"no line break at all", "secret", u("secret"), true},
        {"trailing blanks belong to it", "pass  \r\n", u("pass  "), true},
        {"entry without the blanks", "pass  \r\n", u("pass"), false},
        {"case differs", "Secret", u("secret"), false},
        {"prefix only", "secret", u("secre"), false},
        {"longer entry", "secret", u("secrets"), false},
        {"Windows-1251 bytes", cyrillic, u("Пароль"), true},
        {"another Cyrillic case", cyrillic, u("пароль"), false},
        // An encoder may put "?" for what it cannot encode; that must not match.
        {"unencodable entry", "?", u("日"), false},
        {"empty entry, real password", "secret", QString(), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LockPassword::accepts(c.content, c.entry), c.accepted) << c.name;
}

TEST(LockPasswordTest, NoLineOnlyWhenTheTextIsEmpty)
{
    EXPECT_EQ(LockPassword::firstLine(QByteArray()), std::nullopt);
    EXPECT_EQ(LockPassword::firstLine(bytes("\0\r\n", 3)), std::nullopt);
    EXPECT_EQ(LockPassword::firstLine("\r\nsecond"), std::optional<QByteArray>(QByteArray()));
    EXPECT_EQ(LockPassword::firstLine(" a b \n"), std::optional<QByteArray>(" a b "));
}

TEST(LockPasswordTest, TheEntryFieldsLimitIsTheLimit)
{
    const QByteArray atLimit(LockPassword::MaxEntryLength, 'a');
    EXPECT_TRUE(
        LockPassword::accepts(atLimit + "\r\n", QString(LockPassword::MaxEntryLength, u'a')));

    // A line one byte over can never be typed; an entry that long is not taken.
    const QByteArray over(LockPassword::MaxEntryLength + 1, 'a');
    EXPECT_FALSE(LockPassword::accepts(over, QString(LockPassword::MaxEntryLength, u'a')));
    EXPECT_FALSE(LockPassword::accepts(over, QString(LockPassword::MaxEntryLength + 1, u'a')));
}
