#pragma once

#include <string>
#include <vector>

// The behaviour of a masked input field, without any widget: what it shows,
// what the program reads back, typing, deleting, pasting and Esc.
//
// Positions in this interface are 0-based indexes into the shown text; a caret
// lies between characters, from 0 to length(). Only digit positions ("9" and
// "0" in the mask) are typeable; every other shown character is fixed.
class EditMask
{
public:
    explicit EditMask(const std::string& mask); // e.g. "!900:00:00;1;0"

    const std::string& mask() const;
    int length() const;                    // number of shown characters
    bool isEditable(int position) const;   // a digit position
    std::string display() const;           // what the field shows
    std::string readBack() const;          // what the program reads
    void setText(const std::string& text); // lays a text into the mask; new restore point

    // Caret helpers: the first digit position at or after / before `caret`,
    // or `caret` itself when there is none.
    int nextEditable(int caret) const;
    int previousEditable(int caret) const;

    // Editing operations. Each returns the caret position after it; whether the
    // shown text changed is seen by comparing display() before and after.
    int type(int caret, char ch);                  // overwrite one digit; others refused
    int backspace(int caret);                      // clears the digit before the caret
    int deleteForward(int caret);                  // clears the digit at the caret
    int clearRange(int first, int last);           // clears digits in [first, last)
    int paste(int caret, const std::string& text); // types the text's characters in turn

    void markRestorePoint(); // the field was entered: Esc returns here
    bool restore();          // Esc: back to the restore point; true when the text changed

private:
    std::string mask_;
    std::vector<bool> editable_; // per shown position
    std::string fixed_;          // the mask's own character per shown position
    std::string shown_;
    std::string restorePoint_;
};
