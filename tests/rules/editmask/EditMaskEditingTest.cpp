#include "rules/EditMask.h"
#include "tests/rules/editmask/FieldMasks.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

// Typing, deleting, pasting and Esc, as a line edit drives them.

namespace {

const char Backspace = '\b';
const char Delete = '\x7f';

// A field set to `text` with the caret at `caret`; then keys or a paste.
struct EditCase
{
    const char* name;
    const char* mask;
    const char* text;
    int caret;
    const char* input; // keys: Backspace, Delete, anything else is typed; or the pasted text
    const char* shown;
    int caretAfter;
};

void PrintTo(const EditCase& c, std::ostream* os)
{
    *os << c.name;
}

std::string caseName(const testing::TestParamInfo<EditCase>& info)
{
    return info.param.name;
}

class EditMaskKeys : public testing::TestWithParam<EditCase>
{
};

TEST_P(EditMaskKeys, ChangesDigitsOnlyAndMovesCaret)
{
    const EditCase& c = GetParam();
    EditMask m(c.mask);
    m.setText(c.text);
    int caret = c.caret;
    for (const char key : std::string(c.input))
        if (key == Backspace)
            caret = m.backspace(caret);
        else if (key == Delete)
            caret = m.deleteForward(caret);
        else
            caret = m.type(caret, key);
    EXPECT_EQ(m.display(), c.shown);
    EXPECT_EQ(caret, c.caretAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, EditMaskKeys,
    testing::Values(EditCase{"TypeAcrossColon", Online, "", 0, "2130", "213:00:00", 5},
                    EditCase{"TypeFromSecondHourDigit", Online, "", 1, "0530", "005:30:00", 7},
                    EditCase{"CaretOnColonTypesIntoMinutes", Online, "", 3, "4", "000:40:00", 5},
                    EditCase{"OverwriteThenPassColon", Online, "123:45:00", 2, "9", "129:45:00", 4},
                    EditCase{"YearTwoIsFixed", Connect, "", 0, "0703004", "07.03.2004  00:00:00",
                             12},
                    EditCase{"NonDigitsRefused", Money, "", 0, "a.- 1", "1000.00", 1},
                    EditCase{"NothingAfterEnd", Traffic, "1534", 6, "9", "001534", 6},
                    EditCase{"BackspaceOverColonAndToStart", Online, "123:45:00", 4, "\b\b\b\b",
                             "000:45:00", 0},
                    EditCase{"BackspaceThenCorrect", Online, "123:45:00", 4, "\b8", "128:45:00", 4},
                    EditCase{"DeleteFromColon", Online, "123:45:00", 3, "\x7f", "123:05:00", 4},
                    EditCase{"DeleteAtEnd", Traffic, "1534", 6, "\x7f", "001534", 6},
                    // frozen month and year: only day and time of day take digits
                    EditCase{"FrozenDayThenTime", ConnectMarch, "07.03.2004  21:05:09", 0,
                             "15093000", "15.03.2004  09:30:00", 20},
                    EditCase{"FrozenMonthCaretTypesHour", ConnectMarch, "07.03.2004  21:05:09", 3,
                             "9", "07.03.2004  91:05:09", 13},
                    EditCase{"FrozenBackspaceFromHourClearsDay", ConnectMarch,
                             "07.03.2004  21:05:09", 12, "\b", "00.03.2004  21:05:09", 1},
                    EditCase{"FrozenDeleteOnDotClearsHour", ConnectMarch, "07.03.2004  21:05:09", 2,
                             "\x7f", "07.03.2004  01:05:09", 12},
                    EditCase{"CaretOutOfRangeIsClamped", Online, "", -4, "1", "100:00:00", 1}),
    caseName);

TEST(EditMaskCaret, NextAndPreviousDigitPositions)
{
    const EditMask m(ConnectMarch); // digits at 0-1, 12-13, 15-16, 18-19
    EXPECT_EQ(m.nextEditable(0), 0);
    EXPECT_EQ(m.nextEditable(2), 12);
    EXPECT_EQ(m.nextEditable(14), 15);
    EXPECT_EQ(m.nextEditable(20), 20);
    EXPECT_EQ(m.previousEditable(12), 1);
    EXPECT_EQ(m.previousEditable(2), 1);
    EXPECT_EQ(m.previousEditable(0), 0);
    EXPECT_EQ(m.previousEditable(20), 19);

    const EditMask none("\\9.\\0");
    EXPECT_EQ(none.nextEditable(1), 1);
    EXPECT_EQ(none.previousEditable(2), 2);
}

TEST(EditMaskClearRange, ClearsDigitPositionsOnly)
{
    struct Case
    {
        const char* mask;
        int first, last;
        const char* shown;
        int caret;
    };
    const Case cases[] = {
        {Connect, 0, 20, "00.00.2000  00:00:00", 0},
        {Connect, 14, 4, "07.00.2000  00:05:09", 4}, // ends in either order
        {ConnectMarch, 0, 20, "00.03.2004  00:00:00", 0},
        {Connect, 16, 16, "07.03.2004  21:05:09", 16},
        {Connect, -5, 100, "00.00.2000  00:00:00", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mask << " [" << c.first << ", " << c.last << ")");
        EditMask m(c.mask);
        m.setText("07.03.2004  21:05:09");
        EXPECT_EQ(m.clearRange(c.first, c.last), c.caret);
        EXPECT_EQ(m.display(), c.shown);
    }
}

class EditMaskPaste : public testing::TestWithParam<EditCase>
{
};

TEST_P(EditMaskPaste, TypesInTurnAndFollowsFixedCharacters)
{
    const EditCase& c = GetParam();
    EditMask m(c.mask);
    m.setText(c.text);
    EXPECT_EQ(m.paste(c.caret, c.input), c.caretAfter);
    EXPECT_EQ(m.display(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, EditMaskPaste,
    testing::Values(
        EditCase{"WholeDateTime", Connect, "", 0, "07.03.2004  21:05:09", "07.03.2004  21:05:09",
                 20},
        EditCase{"DigitsIntoMinutes", Online, "123:45:00", 4, "07", "123:07:00", 7},
        EditCase{"LettersDropped", Online, "", 0, "5a3", "530:00:00", 2},
        EditCase{"FixedAtCaretSteppedOver", Connect, "", 2, ".03", "00.03.2000  00:00:00", 7},
        EditCase{"ShortRunsRightAligned", Money, "", 0, "12.50", "0012.50", 7},
        EditCase{"ShortHoursRightAligned", Online, "", 0, "05:30:00", "005:30:00", 9},
        EditCase{"SeparatorJumpsToNextRun", Online, "123:45:00", 0, ":07", "123:07:00", 7},
        EditCase{"CutAtEnd", Online, "", 7, "12345", "000:00:12", 9},
        EditCase{"FrozenSameMonth", ConnectMarch, "07.03.2004  21:05:09", 0, "15.03.2004  08:30:00",
                 "15.03.2004  08:30:00", 20},
        EditCase{"FrozenDigitsSkipMonth", ConnectMarch, "07.03.2004  21:05:09", 0, "1508",
                 "15.03.2004  08:05:09", 15},
        EditCase{"FrozenOtherMonthKeepsTime", ConnectMarch, "07.03.2004  21:05:09", 0,
                 "15.06.2005  08:30:00", "15.03.2004  08:30:00", 20},
        EditCase{"YearDigitOverFixedTwo", Connect, "", 0, "07.03.1999  21:05:09",
                 "07.03.2999  21:05:09", 20}),
    caseName);

TEST(EditMaskRestore, EscReturnsToLastSetOrEnteredText)
{
    EditMask m(Online);
    EXPECT_FALSE(m.restore()); // nothing changed yet

    m.setText("05:30:00");
    m.type(0, '1');
    EXPECT_EQ(m.display(), "105:30:00");
    EXPECT_TRUE(m.restore());
    EXPECT_EQ(m.display(), "005:30:00");
    EXPECT_FALSE(m.restore());

    // Entering the field moves the point to what it shows then.
    m.type(7, '7');
    m.markRestorePoint();
    m.paste(4, "45");
    EXPECT_TRUE(m.restore());
    EXPECT_EQ(m.display(), "005:30:70");
    EXPECT_EQ(m.readBack(), "  5:3 :7 ");

    // Setting a text starts over from it.
    m.type(0, '9');
    m.setText("1:2:3");
    EXPECT_FALSE(m.restore());
    EXPECT_EQ(m.display(), "001:02:03");
}

// Whatever the mask text and the carets, operations stay inside the field.
TEST(EditMaskRobust, AnyMaskAndCaret)
{
    const char* const masks[] = {"",    "\\",           "!",     ";",         ";;", "!9;1;",
                                 "9\\", "!\\;\\\\;0;x", Connect, ConnectMarch};
    for (const char* mask : masks) {
        SCOPED_TRACE(mask);
        EditMask m(mask);
        const int n = m.length();
        for (const int caret : {-3, 0, n / 2, n, n + 7}) {
            for (int r : {m.type(caret, '7'), m.backspace(caret), m.deleteForward(caret),
                          m.clearRange(caret, n - caret), m.paste(caret, "1.2:3 \\;x9")}) {
                EXPECT_GE(r, 0);
                EXPECT_LE(r, n);
            }
        }
        m.setText("12.34.5678  90:12:34 and more\\");
        EXPECT_EQ(static_cast<int>(m.display().size()), n);
        EXPECT_EQ(static_cast<int>(m.readBack().size()), n);
    }
}

} // namespace
