#include "editor/StatisticsWindow.h"

#include "editor/SessionFeed.h"
#include "ledger/Totals.h"
#include "tests/editor/statistics/FeedRows.h"
#include "tests/support/StatRows.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFile>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QValueAxis>
#include <cmath>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Connections on both sides of the 15th of two month ends.
std::vector<StatRow> fixture()
{
    return {
        connectionRow("14.03.2004  20:00:00", "01:00:00", "14.03.2004  21:00:00", "1.00", "100"),
        connectionRow("15.03.2004  20:00:00", "01:30:00", "15.03.2004  21:30:00", "1.50", "150"),
        connectionRow("31.03.2004  23:00:00", "02:00:00", "01.04.2004  01:00:00", "2.00", "200"),
        connectionRow("01.04.2004  08:00:00", "00:30:00", "01.04.2004  08:30:00", "0.50", "50"),
        connectionRow("01.04.2004  18:00:00", "00:15:00", "01.04.2004  18:15:00", "0.25", "25"),
        connectionRow("14.04.2004  12:00:00", "03:00:00", "14.04.2004  15:00:00", "3.00", "300"),
        connectionRow("15.04.2004  12:00:00", "04:00:00", "15.04.2004  16:00:00", "4.00", "400"),
    };
}

class StatisticsWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir_.path()));
        feedFrom(feed_, rows_);
    }
    void TearDown() override { qputenv("XDG_CONFIG_HOME", savedConfigHome_); }

    template <typename T>
    T* part(const char* name) const
    {
        auto* found = window_->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // The texts of one column (`across` false) or one row of a table.
    QStringList line(const char* table, bool across, int at) const
    {
        QStringList cells;
        auto* t = part<QTableWidget>(table);
        const int count = across ? t->columnCount() : t->rowCount();
        for (int i = 0; i < count; ++i)
            cells << (across ? t->item(at, i) : t->item(i, at))->text();
        return cells;
    }
    QStringList column(const char* table, int column) const { return line(table, false, column); }
    QStringList row(const char* table, int row) const { return line(table, true, row); }

    QList<qreal> bars(const char* chart) const
    {
        auto* series =
            qobject_cast<QBarSeries*>(part<QChartView>(chart)->chart()->series().constFirst());
        const QBarSet* set = series->barSets().constFirst();
        QList<qreal> values;
        for (int i = 0; i < set->count(); ++i)
            values << set->at(i);
        return values;
    }

    QTemporaryDir dir_;
    QByteArray savedConfigHome_ = qgetenv("XDG_CONFIG_HOME");
    std::vector<StatRow> rows_ = fixture();
    SessionFeed feed_;
    std::unique_ptr<StatisticsWindow> window_;
};

TEST_F(StatisticsWindowTest, ABillingMonthFromThe15thRunsAcrossTheMonthEnd)
{
    window_ = std::make_unique<StatisticsWindow>(&feed_);
    window_->setBillingStartDay(15);
    auto* months = part<QComboBox>("MonthBox");
    ASSERT_EQ(months->count(), 3);
    EXPECT_EQ(months->itemText(0), u"15.02.2004 – 14.03.2004"_s);
    EXPECT_EQ(months->itemText(1), u"15.03.2004 – 14.04.2004"_s);
    EXPECT_EQ(months->itemText(2), u"15.04.2004 – 14.05.2004"_s);
    months->setCurrentIndex(1);

    // Every day from the 15th of March to the 14th of April, then the month's total.
    const QStringList days = column("DayTable", 0);
    ASSERT_EQ(days.size(), 17 + 14 + 1);
    EXPECT_EQ(days.first(), u"15.03.2004"_s);
    EXPECT_EQ(days.at(16), u"31.03.2004"_s);
    EXPECT_EQ(days.at(17), u"01.04.2004"_s);
    EXPECT_EQ(days.at(30), u"14.04.2004"_s);
    EXPECT_EQ(row("DayTable", 0),
              (QStringList{u"15.03.2004"_s, u"1"_s, u"1:30:00"_s, u"1.50"_s, u"150"_s}));
    EXPECT_EQ(row("DayTable", 1),
              (QStringList{u"16.03.2004"_s, u"0"_s, u"0:00:00"_s, u"0.00"_s, u"0"_s}));
    EXPECT_EQ(row("DayTable", 17),
              (QStringList{u"01.04.2004"_s, u"2"_s, u"0:45:00"_s, u"0.75"_s, u"75"_s}));
    EXPECT_EQ(row("DayTable", 31),
              (QStringList{u"Итого"_s, u"5"_s, u"7:15:00"_s, u"7.25"_s, u"725"_s}));

    // The charts show the same days: hours online and kB.
    struct Bar
    {
        int day; // from 0, the 15th of March
        qreal hours, kb;
    };
    QList<qreal> hours(31, 0.0);
    QList<qreal> traffic(31, 0.0);
    for (const Bar& bar :
         {Bar{0, 1.5, 150}, Bar{16, 2.0, 200}, Bar{17, 0.75, 75}, Bar{30, 3.0, 300}}) {
        hours[bar.day] = bar.hours;
        traffic[bar.day] = bar.kb;
    }
    EXPECT_EQ(bars("OnlineChart"), hours);
    EXPECT_EQ(bars("TrafficChart"), traffic);
    auto* axis = qobject_cast<QValueAxis*>(
        part<QChartView>("OnlineChart")->chart()->axes(Qt::Vertical).constFirst());
    EXPECT_EQ(axis->titleText(), u"Время в сети, ч"_s);

    // Every month of the file, and the whole file.
    EXPECT_EQ(column("MonthTable", 0),
              (QStringList{u"15.02.2004 – 14.03.2004"_s, u"15.03.2004 – 14.04.2004"_s,
                           u"15.04.2004 – 14.05.2004"_s, u"Всего"_s}));
    EXPECT_EQ(column("MonthTable", 1), (QStringList{u"1"_s, u"5"_s, u"1"_s, u"7"_s}));

    // The setting is kept for the next window.
    EXPECT_EQ(StatisticsWindow(&feed_).billingStartDay(), 15);
}

TEST_F(StatisticsWindowTest, CalendarMonthsByDefaultAndTheRowsFollowedAtOnce)
{
    feed_.setCurrentRow(0);
    window_ = std::make_unique<StatisticsWindow>(&feed_);
    auto* months = part<QComboBox>("MonthBox");
    EXPECT_EQ(part<QSpinBox>("BillingDayBox")->value(), 1);
    ASSERT_EQ(months->count(), 2);
    EXPECT_EQ(months->itemText(0), u"Март 2004"_s);
    EXPECT_EQ(months->itemText(1), u"Апрель 2004"_s);
    EXPECT_EQ(months->currentIndex(), 0) << "opens on the current row's month";
    EXPECT_EQ(bars("OnlineChart").size(), 31);
    EXPECT_EQ(row("DayTable", 31),
              (QStringList{u"Итого"_s, u"3"_s, u"4:30:00"_s, u"4.50"_s, u"450"_s}));

    // An unsaved edit: March gains a connection; the chosen month stays chosen.
    rows_.push_back(
        connectionRow("20.03.2004  10:00:00", "01:00:00", "20.03.2004  11:00:00", "9.99", "1000"));
    feed_.rowInserted(static_cast<int>(rows_.size()) - 1);
    EXPECT_EQ(months->currentIndex(), 0);
    EXPECT_EQ(row("DayTable", 19),
              (QStringList{u"20.03.2004"_s, u"1"_s, u"1:00:00"_s, u"9.99"_s, u"1000"_s}));
    EXPECT_EQ(bars("TrafficChart").at(19), 1000);

    // Every row gone: nothing to choose, nothing drawn.
    rows_.clear();
    feed_.rowsReset();
    EXPECT_EQ(months->count(), 0);
    EXPECT_EQ(part<QTableWidget>("DayTable")->rowCount(), 0);
    EXPECT_TRUE(bars("OnlineChart").isEmpty());
}

// Rows still being counted show once they are, on the current row's month, not the last.
TEST_F(StatisticsWindowTest, ALargeFileShowsOnceCountedOnTheCurrentRowsMonth)
{
    rows_ = minuteRows();
    feed_.rowsReset();
    feed_.setCurrentRow(0);
    window_ = std::make_unique<StatisticsWindow>(&feed_);
    auto* months = part<QComboBox>("MonthBox");
    EXPECT_EQ(months->count(), 0) << "nothing half counted";
    EXPECT_EQ(part<QTableWidget>("MonthTable")->rowCount(), 0);

    ASSERT_TRUE(QTest::qWaitFor([&] { return feed_.isCounted(); }, 10000));
    ASSERT_EQ(months->count(), 2);
    EXPECT_EQ(months->currentIndex(), 0);
    struct Line
    {
        const char* table;
        int row;
        QStringList cells;
    };
    const Line lines[] = {
        {"DayTable", 30, {u"31.03.2004"_s, u"0"_s, u"0:00:00"_s, u"0.00"_s, u"0"_s}},
        {"DayTable", 31, {u"Итого"_s, u"32768"_s, u"546:08:00"_s, u"327.68"_s, u"32768"_s}},
        {"MonthTable", 2, {u"Всего"_s, u"65534"_s, u"1092:14:00"_s, u"655.34"_s, u"65534"_s}},
    };
    for (const Line& line : lines)
        EXPECT_EQ(row(line.table, line.row), line.cells) << line.table << " " << line.row;
}

// Traffic is whole kB: each label of its axis names another whole number, also for a month
// of a few kB and for a file without rows, where fractional steps printed «0 0 0 1 1 1».
TEST_F(StatisticsWindowTest, TheTrafficAxisStepsByWholeKilobytes)
{
    const std::vector<StatRow> cases[] = {
        {connectionRow("14.03.2004  20:00:00", "01:00:00", "14.03.2004  21:00:00", "1.00", "1")},
        {connectionRow("14.03.2004  20:00:00", "01:00:00", "14.03.2004  21:00:00", "1.00", "3")},
        {},
        fixture(),
    };
    for (const std::vector<StatRow>& rows : cases) {
        SCOPED_TRACE(rows.size());
        rows_ = rows;
        feed_.rowsReset();
        window_ = std::make_unique<StatisticsWindow>(&feed_);
        auto* axis = qobject_cast<QValueAxis*>(
            part<QChartView>("TrafficChart")->chart()->axes(Qt::Vertical).constFirst());
        ASSERT_NE(axis, nullptr);
        const qreal step = (axis->max() - axis->min()) / (axis->tickCount() - 1);
        EXPECT_GE(step, 1.0);
        EXPECT_EQ(step, std::round(step));
        EXPECT_GE(axis->max(), rows.empty() ? 0.0 : bars("TrafficChart").first());
    }
}

} // namespace
