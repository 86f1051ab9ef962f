#include "ledger/ListFileCheck.h"

#include "ledger/LedgerMessages.h"
#include "statfile/ListFileFormat.h"
#include "statfile/ListIndex.h"

namespace {

constexpr std::size_t CountOffset = ListFileFormat::Signature.size();
constexpr std::size_t HeaderSize = ListFileFormat::HeaderSize;

std::size_t countOf(std::string_view bytes)
{
    return static_cast<unsigned char>(bytes[CountOffset]) |
           (static_cast<std::size_t>(static_cast<unsigned char>(bytes[CountOffset + 1])) << 8);
}

// The largest row count under which the reader accepts the bytes: whole records come first,
// so lowering the stated count until the file reads finds the first cut one.
std::size_t completeRows(std::string_view bytes, std::size_t announced)
{
    std::string copy(bytes);
    const auto reads = [&](std::size_t rows) {
        copy[CountOffset] = static_cast<char>(rows & 0xFF);
        copy[CountOffset + 1] = static_cast<char>(rows >> 8);
        return ReadListIndex(copy).error == ListFileError::None;
    };
    std::size_t good = 0; // no rows always reads
    std::size_t bad = announced;
    while (bad - good > 1) {
        const std::size_t middle = good + (bad - good) / 2;
        (reads(middle) ? good : bad) = middle;
    }
    return good;
}

} // namespace

ListFileCheck checkListFile(std::string_view bytes)
{
    ListFileCheck check;
    check.size = bytes.size();
    // The index checks every count and length as the reader does, without making the rows.
    check.error = ReadListIndex(bytes).error;
    if (check.error == ListFileError::None || check.error == ListFileError::NotListFile) {
        check.announcedRows = bytes.size() >= HeaderSize ? countOf(bytes) : 0;
        check.completeRows = check.announcedRows;
        return check;
    }
    if (bytes.size() < HeaderSize) {
        check.countComplete = false;
        return check;
    }
    check.announcedRows = countOf(bytes);
    check.completeRows = completeRows(bytes, check.announcedRows);
    return check;
}

std::string listFileProblem(const ListFileCheck& check)
{
    switch (check.error) {
    case ListFileError::None:
        return {};
    case ListFileError::NotListFile:
        return NotListFileMessage;
    case ListFileError::Truncated:
        if (!check.countComplete)
            return FillPlaceholder(CutInCountMessage, std::to_string(check.size));
        return FillPlaceholders(CutInRowMessage,
                                {std::to_string(check.size), std::to_string(check.completeRows + 1),
                                 std::to_string(check.announcedRows)});
    case ListFileError::TooLarge:
        break;
    }
    return BeyondFormatMessage;
}
