// Rows that read are written back to bytes that read to the same rows, and a file whose texts
// hold no zero byte is written back as its own bytes up to the end of its last row.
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
    if (read.error != ListFileError::None)
        return 0;

    const WriteResult written = WriteListFile(read.rows);
    require(written.error == ListFileError::None, "rows that read can be written");
    const ReadResult reread = ReadListFile(written.bytes);
    require(reread.error == ListFileError::None, "written bytes read");
    require(reread.rows == read.rows, "written bytes read to the same rows");
    require(WriteListFile(reread.rows).bytes == written.bytes, "writing is stable");

    // "LVF" alone has no row count; the writer always writes one.
    const ListFileWalk walk(bytes);
    if (bytes.size() > 3 && !walk.zeroInTexts())
        require(written.bytes == bytes.substr(0, walk.end()), "same bytes up to the last row");
    return 0;
}
