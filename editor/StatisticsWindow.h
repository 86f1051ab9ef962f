#pragma once

#include "editor/CompanionWindow.h"

#include <vector>

// The ledger's headers need <compare>, which this Qt's moc cannot read.
struct CalendarDay;
struct Period;
struct PeriodTotals;
struct Totals;

class QBarSeries;
class QChartView;
class QComboBox;
class QSpinBox;
class QTableWidget;
class SessionFeed;

// "Статистика": the online time and the traffic per day of one month of the file as bar
// charts, and the same per-day totals with the month's and every month's totals as
// tables. A month begins on the billing start day (1 to 28; 1 is the calendar month),
// which the user sets and the settings keep. It reads the feed, so it shows unsaved
// edits too, and follows every change of the rows; rows still being counted show once they are.
class StatisticsWindow : public CompanionWindow
{
    Q_OBJECT

public:
    explicit StatisticsWindow(SessionFeed* feed, QWidget* parent = nullptr);
    ~StatisticsWindow() override;

    // The months of the file under the current start day, oldest first, as the list offers them.
    std::vector<Period> months() const;
    // The days of the chosen month with their totals, as the chart and the table show them.
    std::vector<PeriodTotals> days() const;

    // The title names the file whose rows the window shows.
    void showFileName(const QString& fileName);

    int billingStartDay() const;
    void setBillingStartDay(int day);
    // Chooses the month that holds `day`, if the file has it.
    void chooseMonthOf(const CalendarDay& day);

private:
    void createControls();
    void readMonths();
    void showMonth();
    void fillDayTable(const Totals& month);
    void fillMonthTable();
    void fillCharts();

    SessionFeed* feed_;
    QComboBox* monthBox_ = nullptr;
    QSpinBox* billingDayBox_ = nullptr;
    QChartView* onlineChart_ = nullptr;
    QChartView* trafficChart_ = nullptr;
    QTableWidget* dayTable_ = nullptr;
    QTableWidget* monthTable_ = nullptr;

    std::vector<PeriodTotals> monthTotals_;
    std::vector<Period> months_;
    std::vector<PeriodTotals> days_;
    bool followCurrentRow_ = true;
};
