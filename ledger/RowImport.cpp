#include "ledger/RowImport.h"

#include "ledger/CsvImport.h"
#include "ledger/JsonImport.h"
#include "ledger/LedgerMessages.h"
#include "ledger/RowLine.h"

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

} // namespace

std::string RowImport::refusalLine(const ImportRefusal& refusal) const
{
    if (refusal.place == 0)
        return refusal.reason;
    if (unit == Unit::Lines)
        return rowLineText(refusal.place, refusal.reason);
    return FillPlaceholders(RecordLineMessage, {std::to_string(refusal.place), refusal.reason});
}

std::string RowImport::unshownLine() const
{
    if (refusals.unshown() == 0)
        return {};
    return FillPlaceholder(unit == Unit::Lines ? MoreLinesMessage : MoreRecordsMessage,
                           std::to_string(refusals.unshown()));
}

RowImport importRows(std::string_view text)
{
    std::string_view content = text;
    if (content.starts_with(ByteOrderMark))
        content.remove_prefix(ByteOrderMark.size());
    const std::size_t start = content.find_first_not_of(" \t\r\n");
    if (start != std::string_view::npos && content[start] == '[')
        return importJson(content);
    return importCsv(text);
}
