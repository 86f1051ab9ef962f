#pragma once

#include <string>
#include <vector>

// The behaviour of a masked input field, without any widget: what it shows,
// what the program reads back, typing, deleting, pasting and Esc.
//
// Positions in this interface are 0-based indexes into the shown text; a caret
// lies between characters, from 0 to length(). Only digit positions ("9" and
// "0" in the mask) are typeable; every other shown character is fixed.
//
// Mask text: an optional leading "!" right-aligns every run of digit positions
// when a text is set; a backslash makes the next character fixed (a trailing
// one is ignored); an unescaped ";" ends the mask and starts the suffix, whose
// last part gives the blank character shown in an empty digit position ("0"
// when the suffix is missing or gives none). Fixed characters are always read
// back. Any mask text is accepted; one beyond INT_MAX shown characters is cut
// there. Carets passed in are clamped to 0..length().
class EditMask
{
public:
    explicit EditMask(const std::string& mask); // e.g. "!900:00:00;1;0"

    const std::string& mask() const;
    int length() const;                  // number of shown characters
    bool isEditable(int position) const; // a digit position
    std::string display() const;         // what the field shows
    // Digit positions showing the blank character read back as spaces. To move
    // a text to another mask lay display() into it, not this: in the date field
    // a blank read back is a space, which is also a fixed separator there.
    std::string readBack() const; // what the program reads
    // Run by run, each closed by the next fixed character found in the text
    // (appended when missing); a short run is padded in front with blanks, a
    // long one loses its first characters (without "!": padded and cut at the
    // back). Spaces and any other non-digit landing in a digit position show
    // as blank.
    void setText(const std::string& text); // lays a text into the mask; new restore point

    // Caret helpers: the first digit position at or after / before `caret`,
    // or `caret` itself when there is none.
    int nextEditable(int caret) const;
    int previousEditable(int caret) const;

    // Editing operations. Each returns the caret position after it; whether the
    // shown text changed is seen by comparing display() before and after.
    // type: a digit goes to nextEditable(caret); the caret then stands after
    // it and after the fixed characters that follow. Refused (no change, caret
    // kept): non-digits, or no digit position at or after the caret.
    // backspace: caret moves onto the cleared digit. deleteForward: clears
    // nextEditable(caret), the caret moves onto it. clearRange: the ends may
    // come in either order; the caret goes to the lower one.
    // paste: digits are typed; a character equal to the fixed character at the
    // caret, or to the next fixed character that typing has just passed over,
    // steps over it (so a whole "07.03.2004  21:05:09" pastes as itself); one
    // equal to the fixed character that closes the current run ends the run
    // there, right-aligning the digits just typed into it ("12.50" pasted into
    // an empty payment gives "0012.50"); other characters are dropped.
    int type(int caret, char ch);                  // overwrite one digit; others refused
    int backspace(int caret);                      // clears the digit before the caret
    int deleteForward(int caret);                  // clears the digit at the caret
    int clearRange(int first, int last);           // clears digits in [first, last)
    int paste(int caret, const std::string& text); // types the text's characters in turn

    void markRestorePoint(); // the field was entered: Esc returns here
    bool restore();          // Esc: back to the restore point; true when the text changed

private:
    int clampCaret(int caret) const;
    int skipFixed(int caret) const; // first digit position at or after caret, else length()
    void layRun(const std::string& run, int first, int last); // digit positions in [first, last)

    std::string mask_;
    bool rightAligned_ = false;
    char blank_ = '0';
    std::vector<bool> editable_; // per shown position
    std::string fixed_;          // the mask's own character per shown position
    std::string shown_;
    std::string restorePoint_;
};
