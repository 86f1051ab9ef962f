#include "editor/TotalsLine.h"

#include "editor/SessionFeed.h"
#include "ledger/Amounts.h"
#include "ledger/Totals.h"

#include <QFontMetrics>
#include <QResizeEvent>
#include <QTimer>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// "31 подкл., 52:10:05, 123.45, 4567 кБ"
QString Summary(const Totals& totals)
{
    return u"%1 подкл., %2, %3, %4 кБ"_s.arg(totals.connections)
        .arg(QString::fromStdString(DurationText(totals.onlineSeconds)),
             QString::fromStdString(CentsText(totals.paymentCents)))
        .arg(totals.trafficKb);
}

} // namespace

struct TotalsLine::Sums
{
    Totals whole;
    std::vector<PeriodTotals> months;
};

TotalsLine::TotalsLine(SessionFeed* feed, QWidget* parent)
    : QLabel(parent), feed_(feed), sums_(std::make_unique<Sums>())
{
    setObjectName(u"TotalsLine"_s);
    setTextFormat(Qt::PlainText);
    setToolTip(u"Всего: подключений, время в сети, оплата, трафик; "
               u"за месяц: то же для месяца выделенной строки"_s);
    connect(feed_, &SessionFeed::Changed, this, &TotalsLine::feedChanged);
    connect(feed_, &SessionFeed::CurrentRowChanged, this, &TotalsLine::showTotals);
    feedChanged();
}

TotalsLine::~TotalsLine() = default;

QString TotalsLine::FullText() const
{
    return full_;
}

void TotalsLine::feedChanged()
{
    if (feed_->IsRead()) {
        pending_ = false;
        readTotals();
        return;
    }
    // The old file's totals must not stand for the new one meanwhile.
    pending_ = true;
    full_.clear();
    setAccessibleName(full_);
    setText(full_);
    update();
}

void TotalsLine::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (pending_)
        QTimer::singleShot(0, this, &TotalsLine::readPending);
}

void TotalsLine::readPending()
{
    if (!pending_)
        return;
    pending_ = false;
    readTotals();
}

void TotalsLine::readTotals()
{
    const SessionList& list = feed_->Sessions();
    sums_->whole = TotalOf(list.sessions);
    sums_->months = TotalsBy(list.sessions, PeriodKind::Month);
    showTotals();
}

void TotalsLine::showTotals()
{
    // The current row moved before the new rows are summed: they will show it.
    if (pending_)
        return;
    QString line = u"Всего: "_s + Summary(sums_->whole);
    if (const std::optional<Session> current = feed_->CurrentSession()) {
        const Period month = PeriodOf(current->connect.date, PeriodKind::Month);
        const auto found = std::find_if(sums_->months.begin(), sums_->months.end(),
                                        [&](const PeriodTotals& p) { return p.period == month; });
        if (found != sums_->months.end())
            line += u"; за месяц %1.%2: "_s.arg(month.month, 2, 10, QChar(u'0'))
                        .arg(month.year, 4, 10, QChar(u'0')) +
                    Summary(found->totals);
    }
    const std::size_t unreadable = feed_->Sessions().unreadable.size();
    if (unreadable > 0)
        line += u"; нечитаемых строк: %1"_s.arg(unreadable);
    full_ = line;
    setAccessibleName(full_);
    setText(fontMetrics().elidedText(full_, Qt::ElideRight, width()));
}

void TotalsLine::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    setText(fontMetrics().elidedText(full_, Qt::ElideRight, width()));
}
