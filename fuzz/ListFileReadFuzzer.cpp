// Any bytes: the reader refuses them with the right error or gives exactly the rows that are
// there, texts cut at a zero byte, and never touches a byte outside the input.
#include "FuzzCheck.h"
#include "ListFileWalk.h"
#include "statfile/ListFile.h"
#include "statfile/StatRowEquality.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const ReadResult read = ReadListFile(bytes);
    const ListFileWalk walk(bytes);

    if (read.error != ListFileError::None)
        require(read.rows.empty(), "a refused file gives no rows");
    if (!walk.signature()) {
        require(read.error == ListFileError::NotListFile, "no signature: not a list file");
    } else if (!walk.complete()) {
        require(read.error == ListFileError::Truncated, "records missing: truncated");
    } else {
        require(read.error == ListFileError::None, "a complete file reads");
        require(read.rows == walk.rows(), "rows as stored, texts cut at a zero byte");
        for (const StatRow& row : read.rows) {
            require(row.caption.find('\0') == std::string::npos, "no zero byte in a caption");
            for (const std::string& text : row.subItems)
                require(text.find('\0') == std::string::npos, "no zero byte in a sub-item");
        }
    }
    return 0;
}
