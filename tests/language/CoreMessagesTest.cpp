#include "language/CoreMessages.h"

#include "language/Catalogue.h"
#include "ledger/LedgerMessages.h"
#include "ledger/RowLine.h"
#include "rules/Messages.h"

#include <gtest/gtest.h>
#include <string>

using namespace Qt::StringLiterals;

namespace {

std::string filled(const char* format, std::initializer_list<std::string> values)
{
    std::string text = format;
    for (const std::string& value : values)
        text = FillPlaceholder(text, value);
    return text;
}

} // namespace

TEST(CoreMessagesTest, TranslatedTemplateByTemplate)
{
    const Catalogue english(Language::English);
    ASSERT_TRUE(english.loaded());
    struct Case
    {
        std::string message; // as the core words it
        QString english;
    };
    const Case cases[] = {
        {filled(DayMessage, {"28"}),
         u"The DAY of the month in “Connected” is wrong. Allowed values are 01 to 28."_s},
        // The caption in it is translated; the window may pass it translated already.
        {filled(HoursMessage, {ConnectCaption}),
         u"The HOURS in “Connected” are wrong. Allowed values are 00 to 23."_s},
        {filled(SecondsMessage, {"Time online"}),
         u"The SECONDS in “Time online” are wrong. Allowed values are 00 to 59."_s},
        // A text of the file stays as it is, even one that reads like a caption.
        {filled(NotMomentMessage, {PaymentCaption, "Оплата"}),
         u"field “Payment”: “Оплата” is not a date and time like “07.03.2004  21:05:09”"_s},
        {filled(NotTimeMessage, {TimeOnlineCaption, "»: «"}),
         u"field “Time online”: “»: «” is not a time like “05:30:00”"_s},
        // A message filled into another is translated in turn.
        {filled(DisconnectMismatchMessage, {"07.03.2004  23:35:10", NoDerivedDisconnect}),
         u"“Disconnected” “07.03.2004  23:35:10” does not follow from “Connected” and “Time "
         u"online”: it should be “outside the calendar”"_s},
        {filled(DisconnectMismatchMessage, {"", "07.03.2004  23:35:09"}),
         u"“Disconnected” “” does not follow from “Connected” and “Time online”: it should be "
         u"“07.03.2004  23:35:09”"_s},
        {filled(ShapeMessage, {"5"}), u"5 sub-items where 4 are needed"_s},
        // A count the core words without a plural: the English may not give it one either.
        {filled(MoreReasonsMessage, {"1"}), u"more reasons: 1"_s},
        {filled(FieldTextMessage,
                {TimeOnlineCaption, filled(NotInCp1251Message, {"中", "U+4E2D"})}),
         u"field “Time online”: the character “中” (U+4E2D) is not in Windows-1251"_s},
        {rowLineText(12, filled(EmptyFieldMessage, {PaymentCaption})),
         u"row 12: field “Payment” is empty"_s},
        // A number slot holds digits only: this is no template's message.
        {"подэлементов пять, а нужно 4", u"подэлементов пять, а нужно 4"_s},
        // The toolkit's own English words, and anything else unknown, pass unchanged.
        {InvalidDateEncodeMessage, u"Invalid argument to date encode"_s},
        {"", u""_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CoreMessages::text(c.message), c.english) << c.message;
    EXPECT_EQ(CoreMessages::ruleText(ErrorCaption), u"Error..."_s);
    EXPECT_EQ(CoreMessages::ruleText(TrafficCaption), u"Traffic (kB)"_s);
}

TEST(CoreMessagesTest, RussianIsTheCoresOwnWording)
{
    const Catalogue russian(Language::Russian);
    for (const std::string& message :
         {filled(HoursMessage, {ConnectCaption}), filled(NotTrafficMessage, {TrafficCaption, "x"}),
          filled(DisconnectMismatchMessage, {"a", NoDerivedDisconnect})})
        EXPECT_EQ(CoreMessages::text(message), QString::fromStdString(message));
    EXPECT_EQ(CoreMessages::ruleText(ConnectCaption), QString::fromUtf8(ConnectCaption));
}

TEST(CatalogueTest, InstalledWhileItLives)
{
    EXPECT_EQ(Catalogue::current(), Language::Russian);
    {
        const Catalogue english(Language::English);
        EXPECT_EQ(Catalogue::current(), Language::English);
        EXPECT_EQ(CoreMessages::ruleText(ConnectCaption), u"Connected"_s);
    }
    EXPECT_EQ(Catalogue::current(), Language::Russian);
    EXPECT_EQ(CoreMessages::ruleText(ConnectCaption), QString::fromUtf8(ConnectCaption));
}
