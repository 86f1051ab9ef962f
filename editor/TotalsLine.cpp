#include "editor/TotalsLine.h"

#include "editor/SessionFeed.h"
#include "ledger/Amounts.h"
#include "ledger/Totals.h"

#include <QFontMetrics>
#include <QResizeEvent>

using namespace Qt::StringLiterals;

namespace {

// "%1 подкл., %2, %3, %4 кБ": connections, online time, payment, traffic.
QString summary(const QString& form, const Totals& totals)
{
    return form.arg(totals.connections)
        .arg(QString::fromStdString(durationText(totals.onlineSeconds)),
             QString::fromStdString(centsText(totals.paymentCents)))
        .arg(totals.trafficKb);
}

// The line has room for the units once; the hint spells everything out.
const char* const WholeForm = QT_TRANSLATE_NOOP("TotalsLine", "%1 подкл., %2, %3, %4 кБ");
const char* const MonthForm = QT_TRANSLATE_NOOP("TotalsLine", "%1, %2, %3, %4 кБ");
const char* const HintForm =
    QT_TRANSLATE_NOOP("TotalsLine", "подключений %1, в сети %2, оплата %3, трафик %4 кБ");

} // namespace

QString TotalsLine::countingText()
{
    return tr("Всего: подсчёт…");
}

TotalsLine::TotalsLine(SessionFeed* feed, QWidget* parent) : QLabel(parent), feed_(feed)
{
    setTextFormat(Qt::PlainText);
    // A part wider than the line still shows whole, on lines of its own.
    setWordWrap(true);
    connect(feed_, &SessionFeed::changed, this, &TotalsLine::showTotals);
    connect(feed_, &SessionFeed::currentRowChanged, this, &TotalsLine::showTotals);
    showTotals();
}

TotalsLine::~TotalsLine() = default;

QString TotalsLine::fullText() const
{
    return full_;
}

void TotalsLine::showTotals()
{
    if (!feed_->isCounted()) {
        showLine(countingText(), tr("Итоги файла ещё подсчитываются"));
        return;
    }
    const Totals whole = feed_->total();
    QStringList line{tr("Всего: %1").arg(summary(tr(WholeForm), whole))};
    QStringList hint{tr("Весь файл: %1").arg(summary(tr(HintForm), whole))};
    if (const std::optional<Session> current = feed_->currentSession()) {
        const Period month = periodOf(current->connect.date, PeriodKind::Month);
        const Totals sums = feed_->totalsFrom(month.first(), month.last());
        const QString name =
            u"%1.%2"_s.arg(month.month, 2, 10, QChar(u'0')).arg(month.year, 4, 10, QChar(u'0'));
        line << tr("за месяц %1: %2").arg(name, summary(tr(MonthForm), sums));
        hint << tr("За месяц %1: %2").arg(name, summary(tr(HintForm), sums));
    }
    const std::size_t unreadable = feed_->unreadableCount();
    if (unreadable > 0) {
        line << tr("нечитаемых строк: %1").arg(unreadable);
        hint << tr("Нечитаемых строк: %1").arg(unreadable);
    }
    showLine(line.join(u"; "_s), hint.join(u'\n'));
}

void TotalsLine::showLine(const QString& line, const QString& hint)
{
    full_ = line;
    setAccessibleName(full_);
    setToolTip(hint);
    setText(laidOut());
}

QString TotalsLine::laidOut() const
{
    const QString separator = u"; "_s;
    const QFontMetrics metrics = fontMetrics();
    QStringList lines;
    for (QString part : full_.split(separator)) {
        if (!lines.isEmpty() &&
            metrics.horizontalAdvance(lines.last() + separator + part) <= contentsRect().width()) {
            lines.last() += separator + part;
            continue;
        }
        if (!lines.isEmpty())
            part[0] = part[0].toUpper(); // «За месяц …» begins a line of its own
        lines << part;
    }
    return lines.join(u'\n');
}

void TotalsLine::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    setText(laidOut());
}
