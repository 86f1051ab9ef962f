#include "StatRowTesting.h"

#include <iomanip>

namespace {

void printText(const std::string& text, std::ostream* out)
{
    *out << '"';
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F)
            *out << c;
        else
            *out << "\\x" << std::hex << std::setw(2) << std::setfill('0') << unsigned{byte}
                 << std::dec;
    }
    *out << '"';
}

} // namespace

void PrintTo(const StatRow& row, std::ostream* out)
{
    *out << "{image " << row.imageIndex << ", caption ";
    if (row.caption.size() > 40)
        *out << row.caption.size() << " bytes";
    else
        printText(row.caption, out);
    *out << ", " << row.subItems.size() << " sub-items";
    if (row.subItems.size() <= 8) {
        for (const std::string& text : row.subItems) {
            *out << ' ';
            printText(text.size() > 40 ? text.substr(0, 40) : text, out);
        }
    }
    *out << '}';
}
