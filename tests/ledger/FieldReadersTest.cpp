#include "ledger/FieldReaders.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>

namespace {

// `expected` is the value, or a part of the reason when the text does not read.
struct NumberCase
{
    std::string text;
    std::int64_t value;
    std::string reasonPart;
};

void expectNumber(FieldRead<std::int64_t> (*reader)(const std::string&), const NumberCase& c)
{
    SCOPED_TRACE("«" + c.text + "»");
    const FieldRead<std::int64_t> read = reader(c.text);
    if (c.reasonPart.empty()) {
        ASSERT_TRUE(read.value.has_value()) << read.reason;
        EXPECT_EQ(*read.value, c.value);
    } else {
        EXPECT_FALSE(read.value.has_value());
        EXPECT_NE(read.reason.find(c.reasonPart), std::string::npos) << read.reason;
    }
}

} // namespace

TEST(FieldReaders, PaymentIsReadAsThePaymentFieldLaysIt)
{
    const NumberCase cases[] = {
        {"12.50", 1250, ""},
        {"0012.50", 1250, ""},
        {"5.5", 505, ""}, // the decimals are right-aligned in their two positions
        {"1234.56", 123456, ""},
        {"0.00", 0, ""},
        {"12", 1200, ""},
        {".5", 5, ""},
        {"7.", 700, ""},
        {"", 0, "поле «Оплата» пусто"},
        {"12345.00", 0, "«12345.00» не сумма"},
        {"1.234", 0, "не сумма"},
        {"1,50", 0, "не сумма"},
        {"1.2.3", 0, "не сумма"},
        {".", 0, "не сумма"},
        {" 12.50", 0, "не сумма"},
        {"-1.00", 0, "не сумма"},
        {"\xEF\xFF\xF2\xFC", 0, "«пять» не сумма"}, // the file's bytes are Windows-1251
    };
    for (const NumberCase& c : cases)
        expectNumber(readPaymentField, c);
}

TEST(FieldReaders, TrafficIsUpToSixDigits)
{
    const NumberCase cases[] = {
        {"0", 0, ""},
        {"1534", 1534, ""},
        {"000042", 42, ""},
        {"999999", 999999, ""},
        {"", 0, "поле «Трафик (кБ)» пусто"},
        {"1000000", 0, "«1000000» не число"},
        {"12 kB", 0, "не число"},
        {"-1", 0, "не число"},
    };
    for (const NumberCase& c : cases)
        expectNumber(readTrafficField, c);
}

TEST(FieldReaders, OnlineTimeHasAnyHoursAndTheRulesMinutesAndSeconds)
{
    const NumberCase cases[] = {
        {"05:30:00", 19800, ""},
        {"005:30:00", 19800, ""},
        {"123:04:59", 123 * 3600 + 4 * 60 + 59, ""},
        {"1234:00:00", 1234 * 3600, ""},
        {"00:00:00", 0, ""},
        {"", 0, "поле «Время в сети» пусто"},
        {"005:60:00", 0, "В \"Время в сети\" МИНУТЫ указаны неверно."},
        {"005:30:60", 0, "В \"Время в сети\" СЕКУНДЫ указаны неверно."},
        {"5:30", 0, "«5:30» не время"},
        {" 5:30:00", 0, "не время"},
        {"05:3:000", 0, "не время"},
        {":30:00", 0, "не время"},
        {"99999999999:00:00", 0, "не время"}, // hours beyond what a number holds
    };
    for (const NumberCase& c : cases)
        expectNumber(readOnlineField, c);
}

TEST(FieldReaders, MomentsNeedTheirShapeTheRulesAndTheCalendar)
{
    struct Case
    {
        FieldRead<Moment> (*reader)(const std::string&);
        std::string text;
        std::string reasonPart; // empty: reads
    };
    const Case cases[] = {
        {readConnectField, "29.02.2004  10:00:00", ""},
        {readConnectField, "29.02.2005  10:00:00",
         "В \"Подключено\" ДЕНЬ месяца указан неверно. Допустимое значение от 01 до 28."},
        {readConnectField, "07.03.2004  24:00:00", "В \"Подключено\" ЧАСЫ"},
        {readConnectField, "07.03.2004  21:60:00", "В \"Подключено\" МИНУТЫ"},
        {readConnectField, "30.13.2004  10:00:00", "В \"Подключено\" МЕСЯЦ"},
        {readConnectField, "07.03.0000  10:00:00", "В \"Подключено\" ГОД"},
        {readConnectField, "", "поле «Подключено» пусто"},
        {readConnectField, "7.03.2004  21:05:09", "«7.03.2004  21:05:09» не дата и время"},
        {readConnectField, "07.03.2004 21:05:09", "не дата и время"},
        {readConnectField, "07/03/2004  21:05:09", "не дата и время"},
        {readConnectField, "07.03.2004  21:05:09 ", "не дата и время"},
        {readDisconnectField, "31.12.2004  23:59:59", ""},
        {readDisconnectField, "32.12.2004  10:00:00",
         "В \"Отключено\" ДЕНЬ месяца указан неверно. Допустимое значение от 01 до 31."},
        {readDisconnectField, "31.12.2004  24:00:00", "В \"Отключено\" ЧАСЫ"},
        {readDisconnectField, "15.00.2004  10:00:00", "В \"Отключено\" МЕСЯЦ"},
        {readDisconnectField, "", "поле «Отключено» пусто"},
        // The year as the editor derives it, a plain number; no other short form.
        {readDisconnectField, "01.01.1  00:00:01", ""},
        {readDisconnectField, "01.01.10000  00:00:00", "не дата и время"},
        {readDisconnectField, "29.02.400  23:59:59", ""},
        {readDisconnectField, "29.02.100  10:00:00", "В \"Отключено\" ДЕНЬ"},
        {readDisconnectField, "01.01.01  00:00:00", "не дата и время"},
        {readDisconnectField, "01.01.  00:00:00", "не дата и время"},
        {readDisconnectField, "01.01.123456  00:00:00", "не дата и время"},
        {readDisconnectField, "01.01.1 00:00:01", "не дата и время"},
        {readConnectField, "01.01.1  00:00:01", "не дата и время"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("«" + c.text + "»");
        const FieldRead<Moment> read = c.reader(c.text);
        if (c.reasonPart.empty()) {
            EXPECT_TRUE(read.value.has_value()) << read.reason;
        } else {
            EXPECT_FALSE(read.value.has_value());
            EXPECT_NE(read.reason.find(c.reasonPart), std::string::npos) << read.reason;
        }
    }
    const auto read = readConnectField("07.03.2004  21:05:09");
    ASSERT_TRUE(read.value.has_value());
    EXPECT_EQ(*read.value, (Moment{{2004, 3, 7}, 21, 5, 9}));
    const auto derived = readDisconnectField("02.01.99  00:00:09");
    ASSERT_TRUE(derived.value.has_value());
    EXPECT_EQ(*derived.value, (Moment{{99, 1, 2}, 0, 0, 9}));
}
