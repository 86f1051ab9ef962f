#include "rules/FieldRules.h"

#include "rules/EditMask.h"

#include <climits>
#include <cstddef>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace {

const std::string Connected = "Подключено";
const std::string TimeOnline = "Время в сети";

std::string dayMessage(int days)
{
    return "В \"Подключено\" ДЕНЬ месяца указан неверно. Допустимое значение от 01 до " +
           std::to_string(days) + ".";
}
std::string hoursMessage(const std::string& caption)
{
    return "В \"" + caption + "\" ЧАСЫ указаны неверно. Допустимое значение от 00 до 23.";
}
std::string minutesMessage(const std::string& caption)
{
    return "В \"" + caption + "\" МИНУТЫ указаны неверно. Допустимое значение от 00 до 59.";
}
std::string secondsMessage(const std::string& caption)
{
    return "В \"" + caption + "\" СЕКУНДЫ указаны неверно. Допустимое значение от 00 до 59.";
}

// A check either passes, or fails with one message, or fails silently because a number
// could not be read (message empty).
struct CheckCase
{
    std::string text;
    bool passes;
    std::string message;
};

struct Recorder
{
    std::vector<std::string> messages;
    ErrorSink sink()
    {
        return [this](const std::string& message) { messages.push_back(message); };
    }
};

// `passes`, when given, is the silent check over a view. The view is cut from a longer text, so
// that reading past its end shows.
template <typename Check, typename Passes = std::nullptr_t>
void expectCheck(const CheckCase& c, Check check, Passes passes = nullptr)
{
    SCOPED_TRACE("text «" + c.text + "»");
    Recorder loud;
    EXPECT_EQ(check(c.text, false, loud.sink()), c.passes);
    const std::vector<std::string> expected =
        c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message};
    EXPECT_EQ(loud.messages, expected);

    Recorder silent;
    EXPECT_EQ(check(c.text, true, silent.sink()), c.passes);
    EXPECT_TRUE(silent.messages.empty());

    if constexpr (!std::is_null_pointer_v<Passes>) {
        const std::string longer = c.text + "12:34:56";
        EXPECT_EQ(passes(std::string_view(longer).substr(0, c.text.size())), c.passes);
    }
}

} // namespace

TEST(DaysInMonth, CalendarAndOutOfRangeMonths)
{
    struct Case
    {
        int month, year, days;
    };
    const Case cases[] = {
        {1, 2004, 31},  {2, 2004, 29},  {2, 2005, 28},  {2, 2000, 29},  {2, 2100, 28},
        {3, 2004, 31},  {4, 2004, 30},  {6, 2004, 30},  {7, 2004, 31},  {8, 2004, 31},
        {9, 2004, 30},  {10, 2004, 31}, {11, 2004, 30}, {12, 2004, 31}, {0, 2004, 30},
        {13, 2004, 30}, {14, 2004, 31},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DaysInMonth(c.month, c.year), c.days) << c.month << "." << c.year;
}

TEST(CopyRange, TakesInclusiveRangeAndStaysInsideText)
{
    struct Case
    {
        std::string text;
        int first, last;
        std::string expected;
    };
    const Case cases[] = {
        {"07.03.2004", 4, 5, "03"},
        {"07.03.2004", 1, 10, "07.03.2004"},
        {"07.03.2004", 5, 4, ""},
        {"07.03.2004", 9, 30, "04"},
        {"07.03.2004", 11, 12, ""},
        {"07.03.2004", -3, 2, "07"},
        {"07.03.2004", INT_MIN, INT_MAX, "07.03.2004"},
        {"", 1, 2, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CopyRange(c.text, c.first, c.last), c.expected)
            << c.text << " " << c.first << ".." << c.last;
    }
}

TEST(TwoDigits, PadsOnlyBelowTen)
{
    EXPECT_EQ(TwoDigits(0), "00");
    EXPECT_EQ(TwoDigits(7), "07");
    EXPECT_EQ(TwoDigits(10), "10");
    EXPECT_EQ(TwoDigits(123), "123");
}

TEST(TimeText, SplitsSecondsIntoHoursMinutesAndSeconds)
{
    EXPECT_EQ(TimeText(0), "00:00:00");
    EXPECT_EQ(TimeText(86399), "23:59:59");
    EXPECT_EQ(TimeText(9 * 3600 + 5 * 60 + 7), "09:05:07");
    EXPECT_EQ(TimeText(999 * 3600 + 59 * 60 + 59), "999:59:59");
}

TEST(ZeroBlanks, DateTimeKeepsTheGapBetweenDateAndTime)
{
    EXPECT_EQ(ZeroDateTimeBlanks(" 7. 3.2  4  21: 5: 9"), "07.03.2004  21:05:09");
    EXPECT_EQ(ZeroBlanks(" 7. 3.2  4  21: 5: 9"), "07.03.20040021:05:09");
    // Shorter and longer texts than a date-time text are handled position by position.
    EXPECT_EQ(ZeroDateTimeBlanks(" 7"), "07");
    EXPECT_EQ(ZeroDateTimeBlanks(std::string(21, ' ')), "0000000000  000000000");
}

TEST(NormalizeFields, ReadBackTextsBecomeStoredForms)
{
    struct Case
    {
        FieldTexts readBack, stored;
    };
    const Case cases[] = {
        {{" 7. 3.2  4  21: 5: 9", "  5:3 :  ", " 7. 3.2  4  23:35: 9", "  12.5 ", "  1534"},
         {"07.03.2004  21:05:09", "05:30:00", "07.03.2004  23:35:09", "12.50", "1534"}},
        {{" 0. 0.2000   0: 0: 0", "123:45:  ", " 0. 0.2000   0: 0: 0", "    .  ", "      "},
         {"00.00.2000  00:00:00", "123:45:00", "00.00.2000  00:00:00", "0.00", "0"}},
        {{"31.12.2004  23:59:59", "   :  :  ", "01.01.2005   0: 0: 0", "1   . 5", "1 5   "},
         {"31.12.2004  23:59:59", "00:00:00", "01.01.2005  00:00:00", "1000.05", "105000"}},
        // A payment "5.5" from a file shows as "0005.05" and reads back with its zeros blank.
        {{"", "  1:  :  ", "", "   5. 5", "     7"}, {"", "01:00:00", "", "5.05", "7"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("online «" + c.readBack.time + "»");
        const FieldTexts stored = NormalizeFields(c.readBack);
        EXPECT_EQ(stored.connect, c.stored.connect);
        EXPECT_EQ(stored.time, c.stored.time);
        EXPECT_EQ(stored.disconnect, c.stored.disconnect);
        EXPECT_EQ(stored.money, c.stored.money);
        EXPECT_EQ(stored.traffic, c.stored.traffic);
    }
}

TEST(NormalizeFields, TextsOfTheWrongShapeAreKeptNotMangled)
{
    struct Case
    {
        std::string time, money, traffic;
        std::string storedTime, storedMoney, storedTraffic;
    };
    const Case cases[] = {
        // Hours that cannot be read leave the online time to the checks.
        {"5:30:00", "0", "0", "5:30:00", "0", "0"},
        {"", "", "", "", "", ""},
        {"+5:30:00", "00", "000", "+5:30:00", "0", "0"},
        {"ab", "0.", "0", "ab", "0.", "0"},
        // Behind the hours only positions 4 to 9 are kept: ":", minutes, ":", seconds.
        {"123:45:678", "1", "1", "123:45:67", "1", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("online «" + c.time + "»");
        const FieldTexts stored = NormalizeFields({"", c.time, "", c.money, c.traffic});
        EXPECT_EQ(stored.time, c.storedTime);
        EXPECT_EQ(stored.money, c.storedMoney);
        EXPECT_EQ(stored.traffic, c.storedTraffic);
    }
}

TEST(CheckConnectText, DayThenTimeOfDayWithOnlyTheFirstFaultReported)
{
    const CheckCase cases[] = {
        {"07.03.2004  21:05:09", true, ""},
        {"31.12.2004  23:59:59", true, ""},
        {"29.02.2004  10:00:00", true, ""},
        {"29.02.2005  10:00:00", false, dayMessage(28)},
        {"29.02.2000  10:00:00", true, ""},
        {"29.02.2100  10:00:00", false, dayMessage(28)},
        {"31.04.2004  10:00:00", false, dayMessage(30)},
        {"00.05.2004  10:00:00", false, dayMessage(31)},
        {"32.01.2004  10:00:00", false, dayMessage(31)},
        {"00.05.2004  24:60:60", false, dayMessage(31)},
        {"07.03.2004  24:00:00", false, hoursMessage(Connected)},
        {"07.03.2004  24:60:60", false, hoursMessage(Connected)},
        {"07.03.2004  21:60:00", false, minutesMessage(Connected)},
        {"07.03.2004  21:60:60", false, minutesMessage(Connected)},
        {"07.03.2004  21:05:60", false, secondsMessage(Connected)},
        // The month is not range-checked; month 13 counts 30 days.
        {"30.13.2004  10:00:00", true, ""},
        {"31.13.2004  10:00:00", false, dayMessage(30)},
        // Numbers that cannot be read: false and no message, silent or not.
        {"07.0x.2004  21:05:09", false, ""},
        {" 7.03.2004  21:05:09", false, ""},
        {"+7.03.2004  21:05:09", false, ""},
        {"07.03.2004  21:05:0x", false, ""},
        {"07.03.2004  21:05:", false, ""},
        {"07.03.2004", false, ""},
        {"", false, ""},
    };
    for (const CheckCase& c : cases) {
        expectCheck(
            c,
            [](const std::string& text, bool silent, const ErrorSink& sink) {
                return CheckConnectText(text, silent, Connected, sink);
            },
            [](std::string_view text) { return PassesConnectCheck(text); });
    }
}

TEST(CheckTimeText, OnlineTimeHasNoHourLimit)
{
    const CheckCase cases[] = {
        {"123:45:00", true, ""},
        {"999:59:59", true, ""},
        {"05:30:00", true, ""},
        {"024:00:00", true, ""},
        {"005:60:00", false, minutesMessage(TimeOnline)},
        {"005:60:60", false, minutesMessage(TimeOnline)},
        {"005:30:60", false, secondsMessage(TimeOnline)},
        {"005300000", false, ""},
        {"005:3x:00", false, ""},
        {"-05:30:00", false, ""},
        {" 05:30:00", false, ""},
        {"99999999999:00:00", false, ""},
        // Hours are read into an int: its largest value passes, one more does not.
        {"2147483647:00:00", true, ""},
        {"00002147483647:00:00", true, ""},
        {"2147483648:00:00", false, ""},
        {"4294967296:00:00", false, ""},
        {":30:00", false, ""},
        {"1:23", false, ""},
        {"5", false, ""},
        {"", false, ""},
    };
    for (const CheckCase& c : cases) {
        expectCheck(
            c,
            [](const std::string& text, bool silent, const ErrorSink& sink) {
                return CheckTimeText(text, false, silent, TimeOnline, sink);
            },
            [](std::string_view text) { return PassesTimeCheck(text, false); });
    }
}

TEST(CheckTimeText, HourLimitNamesTheGivenCaption)
{
    const CheckCase cases[] = {
        {"23:59:59", true, ""},
        {"24:00:00", false, hoursMessage("Поле")},
        {"123:00:00", false, hoursMessage("Поле")},
    };
    for (const CheckCase& c : cases) {
        expectCheck(
            c,
            [](const std::string& text, bool silent, const ErrorSink& sink) {
                return CheckTimeText(text, true, silent, "Поле", sink);
            },
            [](std::string_view text) { return PassesTimeCheck(text, true); });
    }
}

TEST(CheckTimeText, CaptionIsInsertedLiterally)
{
    Recorder recorder;
    EXPECT_FALSE(CheckTimeText("05:60:00", false, false, "50%s %d", recorder.sink()));
    EXPECT_EQ(recorder.messages, std::vector<std::string>{minutesMessage("50%s %d")});
    // Without a sink a failing check still just returns false.
    EXPECT_FALSE(CheckTimeText("05:60:00", false, false, TimeOnline, nullptr));
}

TEST(FreezeConnectMask, FixesMonthAndYearOfTheShownText)
{
    const std::string frozen = R"(!90.\0\3\.\2\0\0\4  00:00:00;1;0)";
    EXPECT_EQ(FreezeConnectMask(" 7. 3.2  4  21: 5: 9"), frozen);
    EXPECT_EQ(FreezeConnectMask("07.03.2004  21:05:09"), frozen);
    EXPECT_EQ(FreezeConnectMask("15.12.1999  00:00:00"), R"(!90.\1\2\.\1\9\9\9  00:00:00;1;0)");
    // A text too short to hold a year leaves the mask unfrozen.
    EXPECT_EQ(FreezeConnectMask("07.03.200"), ConnectMaskBase);
    EXPECT_EQ(FreezeConnectMask(""), ConnectMaskBase);
}

TEST(FreezeConnectMask, FirstRowShowsUnchangedAndOnlyDayAndTimeStayTypeable)
{
    const std::string firstRow = "07.03.2004  21:05:09";
    EditMask field(ConnectMaskBase);
    field.setText(firstRow);
    EditMask frozen(FreezeConnectMask(field.readBack()));
    frozen.setText(firstRow);
    EXPECT_EQ(frozen.display(), firstRow);

    std::string typeable;
    for (int p = 0; p < frozen.length(); ++p)
        typeable += frozen.isEditable(p) ? '#' : frozen.display()[static_cast<std::size_t>(p)];
    EXPECT_EQ(typeable, "##.03.2004  ##:##:##");
}
