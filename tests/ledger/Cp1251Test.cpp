#include "ledger/Cp1251.h"

#include <QStringDecoder>
#include <gtest/gtest.h>
#include <string>

TEST(Cp1251, EveryByteComesBackThroughUtf8)
{
    std::string all;
    for (int byte = 1; byte < 256; ++byte)
        all += static_cast<char>(byte);
    const std::string utf8 = cp1251ToUtf8(all);
    const Cp1251Encoding back = utf8ToCp1251(utf8);
    EXPECT_EQ(back.problem, "");
    EXPECT_EQ(back.bytes, all);
    EXPECT_EQ(cp1251ToUtf8("\x98"), "\xC2\x98"); // the code page's gap: U+0098
}

// The table against Qt's own converter, byte by byte (Qt leaves the gap 0x98 undecoded).
TEST(Cp1251, AgreesWithQtsConverter)
{
    for (int byte = 0; byte < 256; ++byte) {
        if (byte == 0x98)
            continue;
        SCOPED_TRACE(byte);
        QStringDecoder decoder("windows-1251");
        ASSERT_TRUE(decoder.isValid());
        const char raw = static_cast<char>(byte);
        const QString decoded = decoder(QByteArrayView(&raw, 1));
        ASSERT_FALSE(decoder.hasError());
        const QByteArray expected = decoded.toUtf8();
        EXPECT_EQ(cp1251ToUtf8(std::string(1, raw)),
                  std::string(expected.constData(), static_cast<std::size_t>(expected.size())));
    }
}

TEST(Cp1251, RefusesWhatTheCodePageCannotHold)
{
    const std::pair<std::string, std::string> cases[] = {
        {"\xE4\xB8\xAD", "знака «\xE4\xB8\xAD» (U+4E2D) нет в кодировке Windows-1251"},
        {"\xF0\x9F\x98\x80", "(U+1F600) нет"},
        {"ab\xC3", "не текст UTF-8 (байт 3)"},   // cut short
        {"\xC3\x28", "не текст UTF-8 (байт 1)"}, // no continuation byte
        {"\xC0\xAF", "не текст UTF-8"},          // overlong
        {"\xED\xA0\x80", "не текст UTF-8"},      // a surrogate
        {"\xF4\x90\x80\x80", "не текст UTF-8"},  // beyond U+10FFFF
        {"\xFF", "не текст UTF-8"},
    };
    for (const auto& [utf8, problem] : cases) {
        SCOPED_TRACE(problem);
        const Cp1251Encoding encoded = utf8ToCp1251(utf8);
        EXPECT_NE(encoded.problem.find(problem), std::string::npos) << encoded.problem;
    }
    EXPECT_EQ(utf8ToCp1251("Трафик №1 — €").bytes, "\xD2\xF0\xE0\xF4\xE8\xEA \xB9\x31 \x97 \x88");
}
