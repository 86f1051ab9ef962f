#pragma once

#include "ledger/Moment.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>

enum class SearchDirection
{
    Forward,
    Backward
};

struct RowHit
{
    std::size_t row = 0; // from 0
    // The search went past the last row back to the first (backward: past the first to the
    // last) before it found this one.
    bool wrapped = false;
};

// The first row that `matches`, walking from the current row `origin` in `direction` round the
// list once: forward the rows after it to the last, then from the first up to it; backward the
// other way. `origin` itself is looked at first with `fromOrigin`, else last. Without a current
// row the walk is the whole list from its first row (backward: its last), with no wrap.
std::optional<RowHit> findRow(std::size_t rowCount, std::optional<std::size_t> origin,
                              bool fromOrigin, SearchDirection direction,
                              const std::function<bool(std::size_t row)>& matches);

struct DateHit
{
    std::size_t row = 0; // from 0
    bool before = false; // no connection on or after the day: the last one before it
};

// The date of a connect text, its first ten characters "dd.mm.yyyy", when they are a day of
// the calendar; the time after them is not looked at.
std::optional<CalendarDay> connectDate(std::string_view connect);

// The first connection on or after `day`: of the rows whose connect date reads, the one with the
// earliest connect moment from that day on (the list need not be in time order); when there is
// none, the latest before it. Of equal moments the first in the list wins. Nothing when no
// row's connect date reads.
std::optional<DateHit> findDate(std::size_t rowCount, const CalendarDay& day,
                                const std::function<std::string_view(std::size_t row)>& connectOf);
