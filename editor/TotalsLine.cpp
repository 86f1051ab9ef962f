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

// "%1 подкл., %2, %3, %4 кБ": connections, online time, payment, traffic.
QString Summary(const QString& form, const Totals& totals)
{
    return form.arg(totals.connections)
        .arg(QString::fromStdString(DurationText(totals.onlineSeconds)),
             QString::fromStdString(CentsText(totals.paymentCents)))
        .arg(totals.trafficKb);
}

// The line has room for the units once; the hint spells everything out.
const QString WholeForm = u"%1 подкл., %2, %3, %4 кБ"_s;
const QString MonthForm = u"%1, %2, %3, %4 кБ"_s;
const QString HintForm = u"подключений %1, в сети %2, оплата %3, трафик %4 кБ"_s;

} // namespace

struct TotalsLine::Sums
{
    Totals whole;
    std::vector<PeriodTotals> months;
};

TotalsLine::TotalsLine(SessionFeed* feed, QWidget* parent)
    : QLabel(parent), feed_(feed), sums_(std::make_unique<Sums>())
{
    setTextFormat(Qt::PlainText);
    connect(feed_, &SessionFeed::changed, this, &TotalsLine::feedChanged);
    connect(feed_, &SessionFeed::currentRowChanged, this, &TotalsLine::showTotals);
    feedChanged();
}

TotalsLine::~TotalsLine() = default;

QString TotalsLine::fullText() const
{
    return full_;
}

void TotalsLine::feedChanged()
{
    if (feed_->isRead()) {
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
    const SessionList& list = feed_->sessions();
    sums_->whole = TotalOf(list.sessions);
    sums_->months = TotalsBy(list.sessions, PeriodKind::Month);
    showTotals();
}

void TotalsLine::showTotals()
{
    // The current row moved before the new rows are summed: they will show it.
    if (pending_)
        return;
    QString line = u"Всего: "_s + Summary(WholeForm, sums_->whole);
    QString hint = u"Весь файл: "_s + Summary(HintForm, sums_->whole);
    if (const std::optional<Session> current = feed_->currentSession()) {
        const Period month = PeriodOf(current->connect.date, PeriodKind::Month);
        const auto found = std::find_if(sums_->months.begin(), sums_->months.end(),
                                        [&](const PeriodTotals& p) { return p.period == month; });
        if (found != sums_->months.end()) {
            const QString name =
                u"%1.%2"_s.arg(month.month, 2, 10, QChar(u'0')).arg(month.year, 4, 10, QChar(u'0'));
            line += u"; за месяц "_s + name + u": "_s + Summary(MonthForm, found->totals);
            hint += u"\nЗа месяц "_s + name + u": "_s + Summary(HintForm, found->totals);
        }
    }
    const std::size_t unreadable = feed_->sessions().unreadable.size();
    if (unreadable > 0) {
        line += u"; нечитаемых строк: %1"_s.arg(unreadable);
        hint += u"\nНечитаемых строк: %1"_s.arg(unreadable);
    }
    full_ = line;
    setAccessibleName(full_);
    setToolTip(hint);
    setText(fontMetrics().elidedText(full_, Qt::ElideRight, width()));
}

void TotalsLine::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    setText(fontMetrics().elidedText(full_, Qt::ElideRight, width()));
}
