#include "rules/EditMask.h"
#include "rules/FieldRules.h"
#include "tests/rules/editmask/FieldMasks.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <string_view>

// What a field shows and reads back: right after the mask is given, and after
// a text is laid into it.

namespace {

// The connect mask frozen on a first row of May 2004.
const char* const ConnectMay = "!90.\\0\\5\\.\\2\\0\\0\\4  00:00:00;1;0";

struct ParseCase
{
    const char* mask;
    const char* typeable; // the shown characters with "#" at each digit position
    const char* shown;
    const char* readBack;
};

void PrintTo(const ParseCase& c, std::ostream* os)
{
    *os << '"' << c.mask << '"';
}

class EditMaskParse : public testing::TestWithParam<ParseCase>
{
};

TEST_P(EditMaskParse, ShowsBlankFieldAndReadsItBack)
{
    const ParseCase& c = GetParam();
    const EditMask m(c.mask);
    const std::string typeable = c.typeable;
    ASSERT_EQ(m.length(), static_cast<int>(typeable.size()));
    std::string seen;
    for (int p = 0; p < m.length(); ++p)
        seen += m.isEditable(p) ? '#' : m.display()[static_cast<std::size_t>(p)];
    EXPECT_EQ(seen, typeable);
    EXPECT_FALSE(m.isEditable(-1));
    EXPECT_FALSE(m.isEditable(m.length()));
    EXPECT_EQ(m.display(), c.shown);
    EXPECT_EQ(m.readBack(), c.readBack);
    EXPECT_EQ(m.mask(), c.mask);
}

// The editor takes its masks from the rules; they are the ones pinned here.
TEST(FieldMaskTexts, TheRulesGiveTheFieldsTheirMasks)
{
    EXPECT_EQ(std::string_view(ConnectMaskBase), Connect);
    EXPECT_EQ(std::string_view(TimeMaskBase), Online);
    EXPECT_EQ(std::string_view(MoneyMaskBase), Money);
    EXPECT_EQ(std::string_view(TrafficMaskBase), Traffic);
}

INSTANTIATE_TEST_SUITE_P(
    Masks, EditMaskParse,
    testing::Values(ParseCase{Connect, "##.##.2###  ##:##:##", "00.00.2000  00:00:00",
                              "  .  .2       :  :  "},
                    ParseCase{Online, "###:##:##", "000:00:00", "   :  :  "},
                    ParseCase{Money, "####.##", "0000.00", "    .  "},
                    ParseCase{Traffic, "######", "000000", "      "},
                    // escaped digits are fixed and read back as themselves, never as spaces
                    ParseCase{ConnectMarch, "##.03.2004  ##:##:##", "00.03.2004  00:00:00",
                              "  .03.2004    :  :  "},
                    // odd mask texts
                    ParseCase{"", "", "", ""}, ParseCase{";1;0", "", "", ""},
                    ParseCase{"!99\\", "##", "00", "  "},          // trailing backslash
                    ParseCase{"99:99", "##:##", "00:00", "  :  "}, // no suffix
                    ParseCase{"!9\\;9;1;_", "#;#", "_;_", " ; "},  // escaped ";" and another blank
                    ParseCase{"\\\\9", "\\#", "\\0", "\\ "}));

struct LayCase
{
    const char* mask;
    const char* text;
    const char* shown;
    const char* readBack;
};

void PrintTo(const LayCase& c, std::ostream* os)
{
    *os << '"' << c.mask << "\" <- \"" << c.text << '"';
}

class EditMaskSetText : public testing::TestWithParam<LayCase>
{
};

TEST_P(EditMaskSetText, LaysTextRunByRun)
{
    const LayCase& c = GetParam();
    EditMask m(c.mask);
    m.setText(c.text);
    EXPECT_EQ(m.display(), c.shown);
    EXPECT_EQ(m.readBack(), c.readBack);

    // What a field shows can be laid into the same mask again unchanged.
    EditMask again(c.mask);
    again.setText(m.display());
    EXPECT_EQ(again.display(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, EditMaskSetText,
    testing::Values(
        // stored forms: shown unchanged or padded in front
        LayCase{Connect, "07.03.2004  21:05:09", "07.03.2004  21:05:09", " 7. 3.2  4  21: 5: 9"},
        LayCase{Online, "123:04:59", "123:04:59", "123: 4:59"},
        LayCase{Online, "05:30:00", "005:30:00", "  5:3 :  "},
        LayCase{Money, "12.50", "0012.50", "  12.5 "},
        LayCase{Money, "1234.56", "1234.56", "1234.56"},
        LayCase{Money, "0.00", "0000.00", "    .  "}, LayCase{Traffic, "1534", "001534", "  1534"},
        LayCase{Traffic, "0", "000000", "      "},
        // every run right-aligned, the decimals too; a long run loses its front
        LayCase{Money, "5.5", "0005.05", "   5. 5"},
        LayCase{Online, "1234:00:00", "234:00:00", "234:  :  "},
        LayCase{Traffic, "1234567", "234567", "234567"},
        // missing fixed characters are appended, so later runs come out blank
        LayCase{Connect, "", "00.00.2000  00:00:00", "  .  .2       :  :  "},
        LayCase{Online, "1234", "234:00:00", "234:  :  "},
        // the year's "2" is not found after the month, so the year is lost
        LayCase{Connect, "00.00.0000  00:00:00", "00.00.2000  00:00:00", "  .  .2       :  :  "},
        // under a frozen month the fixed "5" is missing from a June text
        LayCase{ConnectMay, "15.06.2004  08:00:00", "15.05.2004  00:00:00", "15.05.2004    :  :  "},
        LayCase{ConnectMay, "21.05.2004  13:45:10", "21.05.2004  13:45:10", "21.05.2004  13:45:1 "},
        // the date's read-back: its blanks are spaces, and a space is also the
        // separator it looks for, so the year runs into the wrong place
        LayCase{Connect, " 7. 3.2  4  21: 5: 9", "07.03.2000  21:05:09", " 7. 3.2     21: 5: 9"},
        // spaces and other non-digits in digit positions show as blanks
        LayCase{Online, "  5:3 :  ", "005:30:00", "  5:3 :  "},
        LayCase{Money, "1x.5", "0010.05", "  1 . 5"},
        // without "!" runs are filled from the left; another blank character
        LayCase{"99:99;1;0", "5:123", "50:12", "5 :12"},
        LayCase{"!99:99;1;_", "5:", "_5:__", " 5:  "}));

} // namespace
