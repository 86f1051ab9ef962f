#include "ledger/RowSearch.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr std::size_t Rows = 5;

} // namespace

// Every set of matching rows, from every origin, both ways: the hit is the matching row the
// fewest steps away in the walk's direction, and it wrapped when it lies behind the origin.
TEST(FindRow, TakesTheNearestMatchInItsDirectionAndTellsAWrap)
{
    for (unsigned set = 0; set < (1u << Rows); ++set) {
        const auto matches = [set](std::size_t row) { return (set >> row & 1u) != 0; };
        for (int origin = -1; origin < static_cast<int>(Rows); ++origin) {
            for (const bool fromOrigin : {false, true}) {
                for (const SearchDirection direction :
                     {SearchDirection::Forward, SearchDirection::Backward}) {
                    const bool forward = direction == SearchDirection::Forward;
                    // Without an origin the walk starts just outside the list.
                    const int o = origin >= 0 ? origin : (forward ? -1 : static_cast<int>(Rows));
                    std::optional<std::size_t> nearest;
                    int fewest = 0;
                    for (std::size_t row = 0; row < Rows; ++row) {
                        if (!matches(row))
                            continue;
                        const int r = static_cast<int>(row);
                        int steps = forward ? r - o : o - r;
                        if (steps < 0 || (steps == 0 && !fromOrigin))
                            steps += static_cast<int>(Rows);
                        if (!nearest || steps < fewest) {
                            nearest = row;
                            fewest = steps;
                        }
                    }
                    SCOPED_TRACE(testing::Message()
                                 << "set " << set << " origin " << origin << " fromOrigin "
                                 << fromOrigin << " forward " << forward);
                    const std::optional<std::size_t> start =
                        origin >= 0 ? std::optional<std::size_t>(origin) : std::nullopt;
                    const std::optional<RowHit> hit =
                        findRow(Rows, start, fromOrigin, direction, matches);
                    ASSERT_EQ(hit.has_value(), nearest.has_value());
                    if (!hit)
                        continue;
                    EXPECT_EQ(hit->row, *nearest);
                    const bool behind =
                        forward ? static_cast<int>(hit->row) < o : static_cast<int>(hit->row) > o;
                    const bool onOriginAgain = static_cast<int>(hit->row) == o && !fromOrigin;
                    EXPECT_EQ(hit->wrapped, behind || onOriginAgain);
                }
            }
        }
    }
    EXPECT_FALSE(
        findRow(0, std::nullopt, true, SearchDirection::Forward, [](std::size_t) { return true; }));
}

TEST(FindRow, LooksAtEachRowOnce)
{
    std::vector<int> looks(Rows);
    const auto none = [&looks](std::size_t row) {
        ++looks.at(row);
        return false;
    };
    EXPECT_FALSE(findRow(Rows, 2, false, SearchDirection::Backward, none));
    EXPECT_EQ(looks, std::vector<int>(Rows, 1));
}

TEST(ConnectDate, ReadsTheDayOfTheCalendarOnly)
{
    EXPECT_EQ(connectDate("29.02.2004  10:00:00"), (CalendarDay{2004, 2, 29}));
    EXPECT_EQ(connectDate("07.03.2004  25:61:00"), (CalendarDay{2004, 3, 7})) << "time not read";
    EXPECT_EQ(connectDate("07.03.2004"), (CalendarDay{2004, 3, 7}));
    for (const char* text :
         {"29.02.2005  10:00:00", "00.03.2004  10:00:00", "07.13.2004  10:00", "07.00.2004",
          "07.03.0000", "7.3.2004  10:00:00", "07-03-2004", "", " 7.03.2004"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(connectDate(text));
    }
}

TEST(FindDate, TakesTheEarliestConnectionFromTheDayOnElseTheLatestBefore)
{
    const std::vector<std::string> connects = {
        "31.12.2003  23:00:00", // 0
        "01.01.2004  00:30:00", // 1
        "31.01.2004  23:59:59", // 2
        "not a date",           // 3
        "01.02.2004  00:00:00", // 4
        "29.02.2004  12:00:00", // 5
        "15.01.2004  08:00:00", // 6: added later, out of time order
        "01.02.2004  00:00:00", // 7: the same moment as row 4
    };
    const auto connectOf = [&connects](std::size_t row) -> std::string_view {
        return connects.at(row);
    };
    const struct
    {
        CalendarDay day;
        std::size_t row;
        bool before;
    } cases[] = {
        {{2000, 1, 1}, 0, false}, {{2003, 12, 31}, 0, false}, {{2004, 1, 1}, 1, false},
        {{2004, 1, 2}, 6, false}, {{2004, 1, 16}, 2, false},  {{2004, 1, 31}, 2, false},
        {{2004, 2, 1}, 4, false}, {{2004, 2, 2}, 5, false},   {{2004, 2, 29}, 5, false},
        {{2004, 3, 1}, 5, true},  {{2005, 1, 1}, 5, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.day.day << "." << c.day.month << "." << c.day.year);
        const std::optional<DateHit> hit = findDate(connects.size(), c.day, connectOf);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->row, c.row);
        EXPECT_EQ(hit->before, c.before);
    }
}

TEST(FindDate, FindsNothingWithoutADatedRow)
{
    const std::vector<std::string> connects = {"", "32.01.2004  00:00:00"};
    const auto connectOf = [&connects](std::size_t row) -> std::string_view {
        return connects.at(row);
    };
    EXPECT_FALSE(findDate(0, {2004, 3, 1}, connectOf));
    EXPECT_FALSE(findDate(connects.size(), {2004, 3, 1}, connectOf));
}
