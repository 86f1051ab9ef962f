#include "ledger/RowSearch.h"

#include "rules/DecimalText.h"
#include "rules/FieldRules.h"

#include <algorithm>
#include <string>

namespace {

// Connect texts are compared by date, then by the time of day as written ("hh:mm:ss" orders
// as text when it is in its field's shape).
struct ConnectKey
{
    CalendarDay date;
    std::string_view time;

    bool operator<(const ConnectKey& other) const
    {
        if (date != other.date)
            return date < other.date;
        return time < other.time;
    }
};

constexpr std::size_t DateLength = 10;
constexpr std::size_t TimeStart = 12;

} // namespace

std::optional<RowHit> findRow(std::size_t rowCount, std::optional<std::size_t> origin,
                              bool fromOrigin, SearchDirection direction,
                              const std::function<bool(std::size_t row)>& matches)
{
    if (rowCount == 0)
        return std::nullopt;
    const bool forward = direction == SearchDirection::Forward;
    if (origin && *origin >= rowCount)
        origin.reset();
    // Steps from the first row looked at; the walk wraps at `wrapAt` steps.
    std::size_t start = 0;
    std::size_t wrapAt = rowCount;
    if (!origin) {
        start = forward ? 0 : rowCount - 1;
    } else if (fromOrigin) {
        start = *origin;
        wrapAt = forward ? rowCount - *origin : *origin + 1;
    } else {
        start = forward ? (*origin + 1) % rowCount : (*origin + rowCount - 1) % rowCount;
        wrapAt = forward ? rowCount - 1 - *origin : *origin;
    }
    for (std::size_t step = 0; step < rowCount; ++step) {
        const std::size_t row =
            forward ? (start + step) % rowCount : (start + rowCount - step) % rowCount;
        if (matches(row))
            return RowHit{row, step >= wrapAt};
    }
    return std::nullopt;
}

std::optional<CalendarDay> connectDate(std::string_view connect)
{
    if (connect.size() < DateLength || connect[2] != '.' || connect[5] != '.')
        return std::nullopt;
    const std::optional<int> day = ReadDecimal(connect, 1, 2);
    const std::optional<int> month = ReadDecimal(connect, 4, 5);
    const std::optional<int> year = ReadDecimal(connect, 7, 10);
    if (!day || !month || !year || *month < 1 || *month > 12 || *year < 1 || *day < 1 ||
        *day > DaysInMonth(*month, *year))
        return std::nullopt;
    return CalendarDay{*year, *month, *day};
}

std::optional<DateHit> findDate(std::size_t rowCount, const CalendarDay& day,
                                const std::function<std::string_view(std::size_t row)>& connectOf)
{
    std::optional<std::size_t> after;
    ConnectKey afterKey;
    std::optional<std::size_t> before;
    ConnectKey beforeKey;
    for (std::size_t row = 0; row < rowCount; ++row) {
        const std::string_view connect = connectOf(row);
        const std::optional<CalendarDay> date = connectDate(connect);
        if (!date)
            continue;
        const ConnectKey key{*date, connect.substr(std::min(TimeStart, connect.size()))};
        if (*date >= day) {
            if (!after || key < afterKey) {
                after = row;
                afterKey = key;
            }
        } else if (!before || beforeKey < key) {
            before = row;
            beforeKey = key;
        }
    }
    if (after)
        return DateHit{*after, false};
    if (before)
        return DateHit{*before, true};
    return std::nullopt;
}
