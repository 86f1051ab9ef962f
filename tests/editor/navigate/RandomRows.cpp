#include "tests/editor/navigate/RandomRows.h"

#include <cstdio>
#include <string>

namespace {

int pick(std::mt19937& random, int from, int to)
{
    return std::uniform_int_distribution<int>(from, to)(random);
}

std::string randomText(std::mt19937& random)
{
    static const std::string alphabet = "0123456789.: -AaBbZz\xC0\xE0\xC1\xE1\xDF\xFF\xA8\xB8"
                                        "\xB2\xB3\xAF\xBF\x01\x1F\x7F\x98\xB9\x97";
    std::string text;
    const int length = pick(random, 0, 12);
    for (int i = 0; i < length; ++i) {
        text += pick(random, 0, 60) == 0 ? '\0'
                                         : alphabet[static_cast<std::size_t>(pick(
                                               random, 0, static_cast<int>(alphabet.size()) - 1))];
    }
    return text;
}

std::string moment(std::mt19937& random)
{
    char text[32];
    std::snprintf(text, sizeof text, "%02d.%02d.%04d  %02d:%02d:%02d", pick(random, 0, 31),
                  pick(random, 1, 13), pick(random, 2003, 2005), pick(random, 0, 24),
                  pick(random, 0, 60), pick(random, 0, 59));
    return text;
}

} // namespace

std::vector<StatRow> randomRows(std::mt19937& random, int count)
{
    std::vector<StatRow> rows;
    for (int n = 0; n < count; ++n) {
        StatRow row;
        if (pick(random, 0, 4) > 0) {
            row.caption = moment(random);
            char online[16];
            std::snprintf(online, sizeof online, "%02d:%02d:%02d", pick(random, 0, 30),
                          pick(random, 0, 60), pick(random, 0, 59));
            row.subItems = {online, moment(random),
                            std::to_string(pick(random, 0, 99999)) + "." +
                                std::to_string(pick(random, 0, 99)),
                            std::to_string(pick(random, 0, 9999999))};
        } else {
            row.caption = randomText(random);
            row.subItems.resize(static_cast<std::size_t>(pick(random, 0, 6)));
            for (std::string& text : row.subItems)
                text = randomText(random);
            row.imageIndex = pick(random, -2, 3);
        }
        rows.push_back(row);
    }
    return rows;
}
