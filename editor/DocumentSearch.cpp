#include "editor/DocumentSearch.h"

#include "document/StatDocument.h"
#include "ledger/TextPattern.h"
#include "statfile/RowView.h"

#include <algorithm>
#include <array>
#include <string_view>

std::optional<RowHit> DocumentSearch::findText(const StatDocument& document,
                                               const TextPattern& pattern,
                                               std::optional<std::size_t> origin, bool fromOrigin,
                                               SearchDirection direction)
{
    // The five texts of a row in one walk over it, where they lie.
    const auto inRow = [&document, &pattern](std::size_t row) {
        std::array<std::string_view, Columns> parts{};
        const StatDocument::RowPlace place = document.rowPlace(static_cast<int>(row));
        const RowView view =
            place.given ? RowView(*place.given) : document.listIndex().row(place.kept);
        parts[0] = view.caption();
        RowView::SubItems subItems = view.subItems();
        const std::size_t count = std::min(parts.size() - 1, view.subItemCount());
        for (std::size_t i = 0; i < count; ++i)
            parts[i + 1] = subItems.next();
        return std::any_of(parts.begin(), parts.end(),
                           [&pattern](std::string_view text) { return pattern.isIn(text); });
    };
    return findRow(static_cast<std::size_t>(document.rowCount()), origin, fromOrigin, direction,
                   inRow);
}

std::optional<DateHit> DocumentSearch::findDate(const StatDocument& document,
                                                const CalendarDay& day)
{
    return ::findDate(
        static_cast<std::size_t>(document.rowCount()), day,
        [&document](std::size_t row) { return document.text(static_cast<int>(row), 0); });
}
