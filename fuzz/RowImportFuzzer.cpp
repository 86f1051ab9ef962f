// Any text, as CSV and as JSON: the imports never fail on it. What they accept is a statistics
// file of as many rows as they say, which exports to JSON and imports back byte for byte; what
// they refuse writes nothing and names at most a hundred places.
#include "FuzzCheck.h"
#include "ledger/CsvImport.h"
#include "ledger/JsonImport.h"
#include "ledger/RowExport.h"
#include "statfile/ListIndex.h"

#include <cstddef>
#include <cstdint>
#include <set>
#include <string_view>

namespace {

void checkImport(const RowImport& import)
{
    if (!import.refusals.empty()) {
        require(import.listBytes.empty(), "a refused input writes nothing");
        std::set<std::size_t> places;
        for (const ImportRefusal& refusal : import.refusals.shown()) {
            require(!refusal.reason.empty(), "a refusal says why");
            places.insert(refusal.place);
        }
        require(places.size() <= RefusalList::ShownPlaces + 1, "at most a hundred places shown");
        return;
    }
    const ListIndexResult read = ReadListIndex(std::string_view(import.listBytes));
    require(read.error == ListFileError::None, "an accepted input is a statistics file");
    require(read.index.rowCount() == import.rowCount, "as many rows as said");
    require(read.index.listSize() == import.listBytes.size(), "nothing behind the last row");
    TextOutput json;
    exportJson(read.index, json);
    const RowImport back = importJson(json.text());
    require(back.refusals.empty(), "the export of an import imports");
    require(back.listBytes == import.listBytes, "and gives back the same file");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    checkImport(importCsv(text));
    checkImport(importJson(text));
    return 0;
}
