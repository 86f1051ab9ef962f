// (b) of make bench, in a process of its own so that the driver, which times the starts of
// other programs, links no Qt: reads FILE into the document as the editor does, and prints
// the medians in seconds of a memcpy of its bytes, of the document's read, and of ReadListFile.
#include "bench/MedianTime.h"
#include "document/StatDocument.h"
#include "statfile/ListFile.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

namespace {

constexpr int Runs = 31;

double medianOfRuns(const std::function<void()>& work)
{
    return medianSeconds(Runs, work);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    const ReadResult expected = ReadListFile(bytes);
    if (expected.error != ListFileError::None) {
        std::fprintf(stderr, "%s is no list file\n", argv[1]);
        return 1;
    }

    const double copy = medianOfRuns([&bytes] {
        auto buffer = std::make_unique_for_overwrite<char[]>(bytes.size());
        std::memcpy(buffer.get(), bytes.data(), bytes.size());
        keepResult(buffer[bytes.size() / 2]);
    });
    // The file lies in the page cache by now: the read is timed, not the disk.
    StatDocument document;
    const QString file = QString::fromLocal8Bit(argv[1]);
    bool allRead = true;
    const double read = medianOfRuns([&] {
        allRead = document.load(file).ok() &&
                  document.rowCount() == static_cast<int>(expected.rows.size()) && allRead;
    });
    if (!allRead) {
        std::fprintf(stderr, "the document did not read the %zu rows of %s\n", expected.rows.size(),
                     argv[1]);
        return 1;
    }
    const double rows = medianOfRuns([&bytes] { keepResult(ReadListFile(bytes).rows.size()); });
    std::printf("%.9f %.9f %.9f\n", copy, read, rows);
    return 0;
}
