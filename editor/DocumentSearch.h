#pragma once

#include "ledger/RowSearch.h"

#include <cstddef>
#include <optional>

class StatDocument;
class TextPattern;
struct CalendarDay;

// Find and go to date over the document's rows as stored: no row is decoded or built, so a
// whole file of 65535 rows is searched in a few milliseconds.
class DocumentSearch
{
public:
    // The columns a find looks at: the caption and the four sub-items the list shows.
    static constexpr int Columns = 5;

    // The nearest row from `origin` on (see the ledger's findRow) whose shown text of any column
    // holds `pattern`.
    static std::optional<RowHit> findText(const StatDocument& document, const TextPattern& pattern,
                                          std::optional<std::size_t> origin, bool fromOrigin,
                                          SearchDirection direction);

    // The first connection on or after `day`, else the last before it (see the ledger's findDate).
    static std::optional<DateHit> findDate(const StatDocument& document, const CalendarDay& day);
};
