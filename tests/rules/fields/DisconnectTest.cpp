#include "rules/Disconnect.h"

#include <gtest/gtest.h>
#include <string>

namespace {

struct Case
{
    std::string connect, online, disconnect;
};

void expectNoResult(const std::string& connect, const std::string& online, bool invalidDate)
{
    SCOPED_TRACE("«" + connect + "» + «" + online + "»");
    const Derived derived = DeriveDisconnectText(connect, online);
    EXPECT_FALSE(derived.text.has_value()) << *derived.text;
    EXPECT_EQ(derived.invalidDate, invalidDate);
}

} // namespace

TEST(DeriveDisconnectText, AddsOnlineTimeWithCarries)
{
    const Case cases[] = {
        {"07.03.2004  21:05:09", "002:30:00", "07.03.2004  23:35:09"},
        {"07.03.2004  21:05:09", "000:00:00", "07.03.2004  21:05:09"},
        {"15.05.2004  23:59:59", "000:00:01", "16.05.2004  00:00:00"},
        {"31.12.2004  23:30:00", "001:00:00", "01.01.2005  00:30:00"},
        {"28.02.2004  22:00:00", "003:00:00", "29.02.2004  01:00:00"},
        {"28.02.2005  22:00:00", "003:00:00", "01.03.2005  01:00:00"},
        {"01.01.2004  00:00:00", "999:59:59", "11.02.2004  15:59:59"},
        {"30.04.2004  23:00:00", "001:00:00", "01.05.2004  00:00:00"},
        {"29.02.2004  23:59:59", "000:00:01", "01.03.2004  00:00:00"},
        {"28.02.2000  23:00:00", "001:00:00", "29.02.2000  00:00:00"},
        {"28.02.2100  23:00:00", "001:00:00", "01.03.2100  00:00:00"},
        {"31.12.1999  23:59:59", "000:00:01", "01.01.2000  00:00:00"},
        {"07.03.2004  21:05:09", "000:54:51", "07.03.2004  22:00:00"},
        // Texts as the fields read them back: blanks for zeros, two-digit hours too.
        {" 7. 3.2  4  21: 5: 9", "  2:3 :  ", "07.03.2004  23:35:09"},
        {"07.03.2004  21:05:09", "02:30:00", "07.03.2004  23:35:09"},
        // Before the day count's origin (30.12.1899) the sum is still plain calendar time.
        {"29.12.1899  18:00:00", "012:00:00", "30.12.1899  06:00:00"},
        {"01.01.1800  00:00:00", "025:00:00", "02.01.1800  01:00:00"},
        // The year is written as a plain number.
        {"07.03.0005  10:00:00", "001:00:00", "07.03.5  11:00:00"},
        {"31.12.9999  22:00:00", "001:59:59", "31.12.9999  23:59:59"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("«" + c.connect + "» + «" + c.online + "»");
        const Derived derived = DeriveDisconnectText(c.connect, c.online);
        EXPECT_FALSE(derived.invalidDate);
        ASSERT_TRUE(derived.text.has_value());
        EXPECT_EQ(*derived.text, c.disconnect);
    }
}

TEST(DeriveDisconnectText, FailingChecksGiveNoResult)
{
    const Case cases[] = {
        {"00.03.2004  21:05:09", "002:30:00", ""},
        {"30.02.2004  21:05:09", "002:30:00", ""},
        {"07.03.2004  24:05:09", "002:30:00", ""},
        {"07.03.2004  21:60:09", "002:30:00", ""},
        {"07.03.2004  21:05:60", "002:30:00", ""},
        {"07.03.2004  21:05:09", "002:60:00", ""},
        {"07.03.2004  21:05:09", "002:30:60", ""},
        {"07.03.2004  21:05:09", "002:3x:00", ""},
        {"07.03.2004  21:05:09", "002300000", ""},
        {"07.03.2004  21:05:09", "", ""},
        {"07.0x.2004  21:05:09", "002:30:00", ""},
        {"", "002:30:00", ""},
        // The time of day passes the check by its colons but is not at its places.
        {"07.03.2004  1:05:09", "002:30:00", ""},
        // Month 13 has 30 days, so day 31 fails the check before any encoding.
        {"31.13.2004  10:00:00", "001:00:00", ""},
        // Past the last year a moment has no date-time text.
        {"31.12.9999  23:00:00", "001:00:00", ""},
    };
    for (const Case& c : cases)
        expectNoResult(c.connect, c.online, false);
}

TEST(DeriveDisconnectText, DateThatCannotBeEncodedIsReported)
{
    const Case cases[] = {
        {"30.00.2004  10:00:00", "001:00:00", ""},
        {"30.13.2004  10:00:00", "001:00:00", ""},
        {"01.01.0000  10:00:00", "001:00:00", ""},
        // Encoding comes before the online time is checked.
        {"30.13.2004  10:00:00", "001:60:00", ""},
    };
    for (const Case& c : cases)
        expectNoResult(c.connect, c.online, true);
}
