#pragma once

#include <string>
#include <string_view>

// A text looked for in the rows' texts as the list shows them. The rows hold Windows-1251 bytes;
// the pattern is those bytes with the case of letters folded, so that matching never decodes a
// row. A letter matches either case (Latin and Cyrillic alike), and every byte the list shows as
// the replacement character U+FFFD (a control character, the code page's gap 0x98) matches a
// typed U+FFFD.
class TextPattern
{
public:
    // `utf8` is the text as typed. A character no shown text can hold (one the code page lacks,
    // a control character) leaves a pattern that matches nothing.
    explicit TextPattern(std::string_view utf8);

    bool isEmpty() const { return folded_.empty() && !impossible_; }
    // Whether the shown form of `bytes` holds the pattern; an empty pattern is in every text.
    bool isIn(std::string_view bytes) const;

    // The byte a row's byte is compared as: letters in lower case, the bytes shown as U+FFFD
    // all as 0x98.
    static unsigned char fold(unsigned char byte);

private:
    std::string folded_;
    bool impossible_ = false;
};
