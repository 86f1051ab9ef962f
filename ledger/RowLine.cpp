#include "ledger/RowLine.h"

#include "ledger/LedgerMessages.h"

std::string rowLineText(std::size_t row, std::string_view text)
{
    return FillPlaceholder(FillPlaceholder(RowLineMessage, std::to_string(row)), std::string(text));
}
