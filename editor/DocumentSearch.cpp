#include "editor/DocumentSearch.h"

#include "document/StatDocument.h"
#include "ledger/TextPattern.h"

std::optional<RowHit> DocumentSearch::findText(const StatDocument& document,
                                               const TextPattern& pattern,
                                               std::optional<std::size_t> origin, bool fromOrigin,
                                               SearchDirection direction)
{
    const auto inRow = [&document, &pattern](std::size_t row) {
        const int index = static_cast<int>(row);
        for (int part = 0; part < Columns; ++part) {
            if (pattern.isIn(document.text(index, part)))
                return true;
        }
        return false;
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
