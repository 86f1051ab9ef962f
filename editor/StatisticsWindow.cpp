#include "editor/StatisticsWindow.h"

#include "editor/SessionFeed.h"
#include "editor/UserSettings.h"
#include "language/CoreMessages.h"
#include "ledger/Amounts.h"
#include "ledger/Totals.h"
#include "rules/Messages.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace {

const QString BillingDayKey = u"billingStartDay"_s;

QString dateText(const CalendarDay& day)
{
    return u"%1.%2.%3"_s.arg(day.day, 2, 10, QChar(u'0'))
        .arg(day.month, 2, 10, QChar(u'0'))
        .arg(day.year, 4, 10, QChar(u'0'));
}

// "Март 2004" for a calendar month, "15.03.2004 – 14.04.2004" for a billing period.
QString monthText(const Period& month)
{
    static constexpr std::array<const char*, 12> names = {
        QT_TRANSLATE_NOOP("StatisticsWindow", "Январь"),
        QT_TRANSLATE_NOOP("StatisticsWindow", "Февраль"),
        QT_TRANSLATE_NOOP("StatisticsWindow", "Март"),
        QT_TRANSLATE_NOOP("StatisticsWindow", "Апрель"),
        QT_TRANSLATE_NOOP("StatisticsWindow", "Май"),
        QT_TRANSLATE_NOOP("StatisticsWindow", "Июнь"),
        QT_TRANSLATE_NOOP("StatisticsWindow", "Июль"),
        QT_TRANSLATE_NOOP("StatisticsWindow", "Август"),
        QT_TRANSLATE_NOOP("StatisticsWindow", "Сентябрь"),
        QT_TRANSLATE_NOOP("StatisticsWindow", "Октябрь"),
        QT_TRANSLATE_NOOP("StatisticsWindow", "Ноябрь"),
        QT_TRANSLATE_NOOP("StatisticsWindow", "Декабрь")};
    if (month.startDay == FirstBillingStartDay && month.month >= 1 && month.month <= 12)
        return u"%1 %2"_s
            .arg(StatisticsWindow::tr(names[static_cast<std::size_t>(month.month - 1)]))
            .arg(month.year);
    return dateText(month.first()) + u" – "_s + dateText(month.last());
}

QStringList totalsColumns()
{
    return {StatisticsWindow::tr("Подключений"), CoreMessages::ruleText(TimeOnlineCaption),
            CoreMessages::ruleText(PaymentCaption), CoreMessages::ruleText(TrafficCaption)};
}

QTableWidget* makeTable(const QString& name, const QString& firstColumn, QWidget* parent)
{
    const QStringList columns = QStringList{firstColumn} + totalsColumns();
    auto* table = new QTableWidget(0, static_cast<int>(columns.size()), parent);
    table->setObjectName(name);
    table->setHorizontalHeaderLabels(columns);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setStretchLastSection(true);
    // As wide as its columns: the charts beside it give way on a narrow screen.
    table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    table->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Expanding);
    return table;
}

void setRow(QTableWidget* table, int row, const QString& name, const Totals& totals, bool bold)
{
    const QString cells[] = {name, QString::number(totals.connections),
                             QString::fromStdString(durationText(totals.onlineSeconds)),
                             QString::fromStdString(centsText(totals.paymentCents)),
                             QString::number(totals.trafficKb)};
    for (int column = 0; column < 5; ++column) {
        auto* item = new QTableWidgetItem(cells[column]);
        item->setTextAlignment(column == 0 ? Qt::AlignLeft | Qt::AlignVCenter
                                           : Qt::AlignRight | Qt::AlignVCenter);
        if (bold) {
            QFont font = item->font();
            font.setBold(true);
            item->setFont(font);
        }
        table->setItem(row, column, item);
    }
}

QChartView* makeChart(const QString& name, const QString& title, const QString& valueTitle,
                      QWidget* parent)
{
    auto* chart = new QChart;
    chart->setTitle(title);
    chart->legend()->hide();
    auto* series = new QBarSeries(chart);
    series->setObjectName(name + u"Series"_s);
    series->append(new QBarSet(valueTitle));
    chart->addSeries(series);
    auto* days = new QBarCategoryAxis(chart);
    days->setTitleText(StatisticsWindow::tr("День"));
    // 31 day numbers side by side must not be cut to "…". Qt cuts a label that is wider than
    // its day less a padding, which two digits are in a chart of a narrow screen, though they
    // still fit beside each other.
    QFont small = days->labelsFont();
    small.setPixelSize(8);
    days->setLabelsFont(small);
    days->setTruncateLabels(false);
    chart->addAxis(days, Qt::AlignBottom);
    series->attachAxis(days);
    auto* values = new QValueAxis(chart);
    values->setTitleText(valueTitle);
    chart->addAxis(values, Qt::AlignLeft);
    series->attachAxis(values);

    chart->setMargins(QMargins(4, 4, 4, 4));
    auto* view = new QChartView(chart, parent);
    view->setObjectName(name + u"Chart"_s);
    // A picture of the day table beside it: named, but no stop of the Tab key.
    view->setAccessibleName(title);
    view->setFocusPolicy(Qt::NoFocus);
    view->viewport()->setFocusPolicy(Qt::NoFocus);
    view->setRenderHint(QPainter::Antialiasing);
    return view;
}

void showBars(QChartView* view, const QStringList& days, const QList<qreal>& values,
              const char* labelFormat, bool wholeUnits)
{
    QChart* chart = view->chart();
    auto* series = qobject_cast<QBarSeries*>(chart->series().constFirst());
    QBarSet* set = series->barSets().constFirst();
    set->remove(0, set->count());
    set->append(values);
    auto* dayAxis = qobject_cast<QBarCategoryAxis*>(chart->axes(Qt::Horizontal).constFirst());
    dayAxis->setCategories(days);
    auto* valueAxis = qobject_cast<QValueAxis*>(chart->axes(Qt::Vertical).constFirst());
    const qreal top = values.isEmpty() ? 0 : *std::max_element(values.begin(), values.end());
    valueAxis->setRange(0, top > 0 ? top * 1.1 : 1);
    valueAxis->setLabelFormat(QString::fromLatin1(labelFormat));
    valueAxis->applyNiceNumbers();
    // Whole units printed at fractional steps repeat their labels: a unit a step at least.
    const qreal step = (valueAxis->max() - valueAxis->min()) / (valueAxis->tickCount() - 1);
    if (wholeUnits && step < 1)
        valueAxis->setRange(0, valueAxis->tickCount() - 1);
}

} // namespace

StatisticsWindow::StatisticsWindow(SessionFeed* feed, QWidget* parent)
    : CompanionWindow(u"StatisticsWindow"_s, QSize(1240, 700), parent), feed_(feed)
{
    showFileName(QString());
    createControls();
    connect(feed_, &SessionFeed::changed, this, &StatisticsWindow::readMonths);
    readMonths();
}

StatisticsWindow::~StatisticsWindow() = default;

std::vector<Period> StatisticsWindow::months() const
{
    return months_;
}

std::vector<PeriodTotals> StatisticsWindow::days() const
{
    return days_;
}

void StatisticsWindow::createControls()
{
    monthBox_ = new QComboBox(this);
    monthBox_->setObjectName(u"MonthBox"_s);
    monthBox_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    QLabel* monthLabel = labelFor(tr("&Месяц:"), monthBox_);

    billingDayBox_ = new QSpinBox(this);
    billingDayBox_->setObjectName(u"BillingDayBox"_s);
    billingDayBox_->setRange(FirstBillingStartDay, LastBillingStartDay);
    billingDayBox_->setValue(std::clamp(UserSettings::open().value(BillingDayKey, 1).toInt(),
                                        FirstBillingStartDay, LastBillingStartDay));
    QLabel* billingLabel = labelFor(tr("&Расчётный месяц начинается с числа:"), billingDayBox_);

    onlineChart_ = makeChart(u"Online"_s, tr("Время в сети по дням"), tr("Время в сети, ч"), this);
    trafficChart_ = makeChart(u"Traffic"_s, tr("Трафик по дням"), tr("Трафик, кБ"), this);
    dayTable_ = makeTable(u"DayTable"_s, tr("День"), this);
    monthTable_ = makeTable(u"MonthTable"_s, tr("Месяц"), this);
    auto* close = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* closeButton = close->button(QDialogButtonBox::Close);
    closeButton->setObjectName(u"CloseBtn"_s);
    // Enter in the month chooser or a table must not close the window by the way.
    closeButton->setAutoDefault(false);
    connect(close, &QDialogButtonBox::rejected, this, &QWidget::close);

    auto* settingsRow = new QHBoxLayout;
    settingsRow->addWidget(monthLabel);
    settingsRow->addWidget(monthBox_);
    settingsRow->addSpacing(24);
    settingsRow->addWidget(billingLabel);
    settingsRow->addWidget(billingDayBox_);
    settingsRow->addStretch();

    auto* charts = new QVBoxLayout;
    charts->addWidget(onlineChart_);
    charts->addWidget(trafficChart_);
    auto* tables = new QVBoxLayout;
    tables->addWidget(labelFor(tr("По &дням месяца"), dayTable_));
    tables->addWidget(dayTable_, 3);
    tables->addWidget(labelFor(tr("По месяцам &файла"), monthTable_));
    tables->addWidget(monthTable_, 1);
    auto* body = new QHBoxLayout;
    body->addLayout(charts, 1);
    body->addLayout(tables);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(settingsRow);
    layout->addLayout(body, 1);
    layout->addWidget(close);

    connect(monthBox_, &QComboBox::currentIndexChanged, this, &StatisticsWindow::showMonth);
    connect(billingDayBox_, &QSpinBox::valueChanged, this, [this](int day) {
        UserSettings::open().setValue(BillingDayKey, day);
        readMonths();
    });
}

void StatisticsWindow::showFileName(const QString& fileName)
{
    const QString name = QFileInfo(fileName).fileName();
    setWindowTitle(name.isEmpty() ? tr("Статистика") : tr("Статистика — %1").arg(name));
}

int StatisticsWindow::billingStartDay() const
{
    return billingDayBox_->value();
}

void StatisticsWindow::setBillingStartDay(int day)
{
    billingDayBox_->setValue(day);
}

void StatisticsWindow::chooseMonthOf(const CalendarDay& day)
{
    const Period month = periodOf(day, PeriodKind::Month, billingStartDay());
    const auto found = std::find(months_.begin(), months_.end(), month);
    if (found != months_.end())
        monthBox_->setCurrentIndex(static_cast<int>(found - months_.begin()));
}

// The months under the current start day; the chosen one stays chosen while the file has it.
// A new window, or one whose rows are new, chooses the current row's month once they are
// counted.
void StatisticsWindow::readMonths()
{
    const int chosen = monthBox_->currentIndex();
    std::optional<CalendarDay> kept =
        chosen >= 0 && chosen < static_cast<int>(months_.size())
            ? std::optional<CalendarDay>(months_[static_cast<std::size_t>(chosen)].first())
            : std::nullopt;
    if (followCurrentRow_) {
        const std::optional<Session> current = feed_->currentSession();
        kept = current ? std::optional<CalendarDay>(current->connect.date) : std::nullopt;
    }
    followCurrentRow_ = !feed_->isCounted();

    monthTotals_ = feed_->totalsBy(PeriodKind::Month, billingStartDay());
    months_.clear();
    for (const PeriodTotals& month : monthTotals_)
        months_.push_back(month.period);

    {
        const QSignalBlocker quiet(monthBox_);
        monthBox_->clear();
        for (const Period& month : months_)
            monthBox_->addItem(monthText(month));
        monthBox_->setCurrentIndex(static_cast<int>(months_.size()) - 1);
        if (kept)
            chooseMonthOf(*kept);
    }
    fillMonthTable();
    showMonth();
}

void StatisticsWindow::showMonth()
{
    const int chosen = monthBox_->currentIndex();
    days_.clear();
    Totals month;
    if (chosen >= 0 && chosen < static_cast<int>(monthTotals_.size())) {
        const PeriodTotals& picked = monthTotals_[static_cast<std::size_t>(chosen)];
        days_ = feed_->days(picked.period.first(), picked.period.last());
        month = picked.totals;
    }
    fillDayTable(month);
    fillCharts();
}

void StatisticsWindow::fillDayTable(const Totals& month)
{
    dayTable_->setRowCount(days_.empty() ? 0 : static_cast<int>(days_.size()) + 1);
    int row = 0;
    for (const PeriodTotals& day : days_)
        setRow(dayTable_, row++, dateText(day.period.first()), day.totals, false);
    if (!days_.empty())
        setRow(dayTable_, row, tr("Итого"), month, true);
}

void StatisticsWindow::fillMonthTable()
{
    monthTable_->setRowCount(monthTotals_.empty() ? 0 : static_cast<int>(monthTotals_.size()) + 1);
    int row = 0;
    for (const PeriodTotals& month : monthTotals_)
        setRow(monthTable_, row++, monthText(month.period), month.totals, false);
    if (!monthTotals_.empty())
        setRow(monthTable_, row, tr("Всего"), feed_->total(), true);
}

void StatisticsWindow::fillCharts()
{
    QStringList days;
    QList<qreal> hours;
    QList<qreal> traffic;
    for (const PeriodTotals& day : days_) {
        days << QString::number(day.period.day);
        hours << static_cast<qreal>(day.totals.onlineSeconds) / 3600.0;
        traffic << static_cast<qreal>(day.totals.trafficKb);
    }
    showBars(onlineChart_, days, hours, "%.1f", false);
    showBars(trafficChart_, days, traffic, "%.0f", true);
}
