#include "editor/SessionFeed.h"

#include "document/StatDocument.h"
#include "ledger/PeriodTotalsBuilder.h"
#include "ledger/RowCheck.h"
#include "ledger/Session.h"
#include "ledger/Totals.h"
#include "rules/FieldRules.h"

#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdint>

using namespace std::chrono_literals;

namespace {

// A slice gives the event loop back after this long; the clock is read every few rows.
constexpr auto SliceTime = 2ms;
constexpr int RowsBetweenClockReadings = 256;

// A day as one number that sorts as the days do: yyyymmdd (years have four digits).
using DayKey = std::int32_t;

DayKey keyOf(const CalendarDay& day)
{
    return day.year * 10000 + day.month * 100 + day.day;
}

CalendarDay dayOf(DayKey key)
{
    return {key / 10000, key / 100 % 100, key % 100};
}

CalendarDay nextDay(CalendarDay day)
{
    if (day.day < DaysInMonth(day.month, day.year))
        return {day.year, day.month, day.day + 1};
    return day.month < 12 ? CalendarDay{day.year, day.month + 1, 1}
                          : CalendarDay{day.year + 1, 1, 1};
}

} // namespace

// One row's share of the sums, all that is kept of a row: the figures are summed from these
// when asked for, which for the most rows a file holds is a pass over 1.5 MB. Payment and
// traffic fit 32 bits: a payment reads as at most four digits and two decimals, a traffic as at
// most six digits.
struct SessionFeed::Share
{
    std::int64_t onlineSeconds = 0;
    std::int32_t paymentCents = 0;
    std::int32_t trafficKb = 0;
    DayKey day = 0; // 0: the row does not read

    static Share Of(const RowReading& reading)
    {
        if (!reading.session)
            return {};
        const Session& session = *reading.session;
        return {session.onlineSeconds, static_cast<std::int32_t>(session.paymentCents),
                static_cast<std::int32_t>(session.trafficKb), keyOf(session.connect.date)};
    }

    void addTo(Totals& totals) const
    {
        ++totals.connections;
        totals.onlineSeconds += onlineSeconds;
        totals.paymentCents += paymentCents;
        totals.trafficKb += trafficKb;
    }
};

SessionFeed::SessionFeed(QObject* parent) : QObject(parent), slices_(new QTimer(this))
{
    // A zero interval: the next slice comes as soon as the events waiting meanwhile are done.
    slices_->setInterval(0);
    connect(slices_, &QTimer::timeout, this, &SessionFeed::countNextSlice);
}

SessionFeed::~SessionFeed() = default;

void SessionFeed::setRows(CountFunction count, ReadFunction read)
{
    count_ = std::move(count);
    read_ = std::move(read);
    rowsReset();
}

void SessionFeed::readFrom(const StatDocument* document)
{
    setRows([document] { return document->rowCount(); },
            [document](int index) {
                const StatDocument::RowPlace place = document->rowPlace(index);
                return place.given
                           ? readRow(*place.given, static_cast<std::size_t>(index) + 1, false)
                           : readRow(document->listIndex(), place.kept, false);
            });
}

bool SessionFeed::isCounted() const
{
    return !counting_;
}

bool SessionFeed::countSlice(int rowLimit)
{
    const std::size_t count = count_ ? static_cast<std::size_t>(count_()) : 0;
    const auto deadline = std::chrono::steady_clock::now() + SliceTime;
    for (int counted = 1; shares_.size() < count && counted <= rowLimit; ++counted) {
        shares_.push_back(Share::Of(read_(static_cast<int>(shares_.size()))));
        if (counted % RowsBetweenClockReadings == 0 && std::chrono::steady_clock::now() >= deadline)
            break;
    }
    return shares_.size() >= count;
}

void SessionFeed::countNextSlice()
{
    const bool done = countSlice(sliceRows_);
    sliceRows_ = std::min(2 * sliceRows_, SliceRows);
    if (!done)
        return;
    slices_->stop();
    counting_ = false;
    Q_EMIT changed();
}

void SessionFeed::rowsReset()
{
    slices_->stop();
    shares_.clear();
    const int count = count_ ? count_() : 0;
    shares_.shrink_to_fit();
    shares_.reserve(static_cast<std::size_t>(count));
    // A list that fits one slice is counted at once; a larger one after the window has had
    // its turn.
    counting_ = count > SliceRows || !countSlice(SliceRows);
    if (counting_) {
        sliceRows_ = FirstSliceRows;
        slices_->start();
    }
    Q_EMIT changed();
}

void SessionFeed::rowInserted(int index)
{
    const auto at = static_cast<std::size_t>(index);
    // A row beyond those counted is counted when counting comes to it.
    if (at < shares_.size() || (!counting_ && at == shares_.size()))
        shares_.insert(shares_.begin() + index, Share::Of(read_(index)));
    Q_EMIT changed();
}

void SessionFeed::rowRemoved(int index)
{
    if (static_cast<std::size_t>(index) < shares_.size())
        shares_.erase(shares_.begin() + index);
    Q_EMIT changed();
}

void SessionFeed::rowChanged(int index)
{
    if (static_cast<std::size_t>(index) < shares_.size())
        shares_[static_cast<std::size_t>(index)] = Share::Of(read_(index));
    Q_EMIT changed();
}

Totals SessionFeed::total() const
{
    Totals totals;
    if (!counting_)
        for (const Share& share : shares_)
            if (share.day != 0)
                share.addTo(totals);
    return totals;
}

std::size_t SessionFeed::unreadableCount() const
{
    if (counting_)
        return 0;
    return static_cast<std::size_t>(
        std::count_if(shares_.begin(), shares_.end(), [](const Share& s) { return s.day == 0; }));
}

std::vector<PeriodTotals> SessionFeed::totalsBy(PeriodKind kind, int startDay) const
{
    PeriodTotalsBuilder periods(kind, startDay);
    if (!counting_) {
        Session session;
        for (const Share& share : shares_) {
            if (share.day == 0)
                continue;
            session.connect.date = dayOf(share.day);
            session.onlineSeconds = share.onlineSeconds;
            session.paymentCents = share.paymentCents;
            session.trafficKb = share.trafficKb;
            periods.add(session);
        }
    }
    return periods.periods();
}

Totals SessionFeed::totalsFrom(const CalendarDay& first, const CalendarDay& last) const
{
    Totals totals;
    const DayKey from = keyOf(first);
    const DayKey to = keyOf(last);
    if (!counting_)
        for (const Share& share : shares_)
            if (share.day != 0 && share.day >= from && share.day <= to)
                share.addTo(totals);
    return totals;
}

std::vector<PeriodTotals> SessionFeed::days(const CalendarDay& first, const CalendarDay& last) const
{
    std::vector<PeriodTotals> days;
    std::vector<DayKey> keys;
    for (CalendarDay day = first; day <= last; day = nextDay(day)) {
        days.push_back({periodOf(day, PeriodKind::Day), {}});
        keys.push_back(keyOf(day));
    }
    if (counting_ || keys.empty())
        return days;
    for (const Share& share : shares_) {
        if (share.day < keys.front() || share.day > keys.back())
            continue;
        const auto at = std::lower_bound(keys.begin(), keys.end(), share.day);
        share.addTo(days[static_cast<std::size_t>(at - keys.begin())].totals);
    }
    return days;
}

int SessionFeed::currentRow() const
{
    return currentRow_;
}

void SessionFeed::setCurrentRow(int index)
{
    const int row = std::max(index, -1);
    if (row == currentRow_)
        return;
    currentRow_ = row;
    Q_EMIT currentRowChanged();
}

std::optional<Session> SessionFeed::currentSession() const
{
    if (currentRow_ < 0 || !count_ || currentRow_ >= count_())
        return std::nullopt;
    RowReading reading = read_(currentRow_);
    if (reading.session)
        reading.session->row = static_cast<std::size_t>(currentRow_) + 1;
    return reading.session;
}
