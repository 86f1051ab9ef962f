// The floor `summary --by month` is measured against in make bench: what any reader of a
// statistics file must do at the least. It reads the file with read(2), indexes it with
// ReadListIndex and adds up the digits of the fields per month, checking nothing, and prints the
// sums so that the work cannot be dropped.
#include "statfile/ListIndex.h"

#include <cstdio>
#include <fcntl.h>
#include <map>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

long digits(std::string_view text)
{
    long value = 0;
    for (const char ch : text)
        value = value * 10 + (ch - '0');
    return value;
}

struct Sums
{
    long connections = 0, seconds = 0, payment = 0, traffic = 0;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    const int fd = open(argv[1], O_RDONLY);
    struct stat info = {};
    if (fd < 0 || fstat(fd, &info) != 0)
        return 1;
    std::string bytes(static_cast<std::size_t>(info.st_size), '\0');
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = read(fd, bytes.data() + got, bytes.size() - got);
        if (n <= 0)
            return 1;
        got += static_cast<std::size_t>(n);
    }
    const ListIndexResult read = ReadListIndex(std::string_view(bytes));
    if (read.error != ListFileError::None)
        return 1;
    std::map<long, Sums> months;
    for (std::size_t row = 0; row < read.index.rowCount(); ++row) {
        const RowView view = read.index.row(row);
        RowView::SubItems texts = view.subItems();
        const std::string_view connect = view.caption();
        const std::string_view online = texts.next();
        texts.next();
        const std::string_view payment = texts.next();
        const std::string_view traffic = texts.next();
        // "dd.mm.yyyy  hh:mm:ss", "hh:mm:ss", "12.50", "1534"
        Sums& sums = months[digits(connect.substr(6, 4)) * 100 + digits(connect.substr(3, 2))];
        ++sums.connections;
        sums.seconds += digits(online.substr(0, online.size() - 6)) * 3600 +
                        digits(online.substr(online.size() - 5, 2)) * 60 +
                        digits(online.substr(online.size() - 2));
        const std::size_t point = payment.find('.');
        sums.payment += digits(payment.substr(0, point)) * 100 + digits(payment.substr(point + 1));
        sums.traffic += digits(traffic);
    }
    for (const auto& [month, sums] : months)
        std::printf("%ld %ld %ld %ld %ld\n", month, sums.connections, sums.seconds, sums.payment,
                    sums.traffic);
    return 0;
}
