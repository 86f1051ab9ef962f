#include "editor/DocumentSearch.h"

#include "document/StatDocument.h"
#include "ledger/TextPattern.h"

#include <algorithm>
#include <array>
#include <string_view>

std::optional<RowHit> DocumentSearch::findText(const StatDocument& document,
                                               const TextPattern& pattern,
                                               std::optional<std::size_t> origin, bool fromOrigin,
                                               SearchDirection direction)
{
    const auto inRow = [&document, &pattern](std::size_t row) {
        std::array<std::string_view, Columns> parts;
        document.texts(static_cast<int>(row), parts);
        return std::any_of(parts.begin(), parts.end(),
                           [&pattern](std::string_view text) { return pattern.isIn(text); });
    };
    return FindRow(static_cast<std::size_t>(document.rowCount()), origin, fromOrigin, direction,
                   inRow);
}

std::optional<DateHit> DocumentSearch::findDate(const StatDocument& document,
                                                const CalendarDay& day)
{
    return FindDate(
        static_cast<std::size_t>(document.rowCount()), day,
        [&document](std::size_t row) { return document.text(static_cast<int>(row), 0); });
}
