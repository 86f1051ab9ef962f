#include "examples/MonthData.h"

#include <cstdio>
#include <fstream>

// Writes the example statistics file: make_month_data examples/month.data
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
        return 2;
    }
    const WriteResult written = WriteListFile(monthOfConnections());
    if (written.error != ListFileError::None) {
        std::fprintf(stderr, "the rows do not fit a list file\n");
        return 1;
    }
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out.write(written.bytes.data(), static_cast<std::streamsize>(written.bytes.size()));
    out.close();
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
