#include "rules/EditMask.h"

#include <algorithm>
#include <climits>
#include <cstddef>

namespace {

bool isDigit(char ch)
{
    return ch >= '0' && ch <= '9';
}

} // namespace

EditMask::EditMask(const std::string& mask) : mask_(mask)
{
    std::size_t i = 0;
    if (!mask.empty() && mask[0] == '!') {
        rightAligned_ = true;
        i = 1;
    }
    // Positions are ints: characters beyond INT_MAX of them are not shown, and the suffix
    // is still found behind them.
    const auto add = [this](bool editable, char ch) {
        if (fixed_.size() < static_cast<std::size_t>(INT_MAX)) {
            editable_.push_back(editable);
            fixed_.push_back(ch);
        }
    };
    for (; i < mask.size(); ++i) {
        const char ch = mask[i];
        if (ch == ';')
            break;
        if (ch == '\\') {
            if (i + 1 >= mask.size())
                break; // nothing left to escape
            ++i;
            add(false, mask[i]);
        } else {
            add(ch == '9' || ch == '0', ch);
        }
    }
    // Suffix "save-literals;blank": literals are always kept, only the blank matters.
    if (i < mask.size()) {
        const std::string suffix = mask.substr(i + 1);
        const std::size_t separator = suffix.find(';');
        if (separator != std::string::npos && separator + 1 < suffix.size())
            blank_ = suffix[separator + 1];
    }
    shown_.resize(fixed_.size());
    for (std::size_t p = 0; p < fixed_.size(); ++p)
        shown_[p] = editable_[p] ? blank_ : fixed_[p];
    restorePoint_ = shown_;
}

const std::string& EditMask::mask() const
{
    return mask_;
}

int EditMask::length() const
{
    return static_cast<int>(shown_.size());
}

bool EditMask::isEditable(int position) const
{
    return position >= 0 && position < length() && editable_[static_cast<std::size_t>(position)];
}

std::string EditMask::display() const
{
    return shown_;
}

std::string EditMask::readBack() const
{
    std::string text = shown_;
    for (std::size_t p = 0; p < text.size(); ++p)
        if (editable_[p] && text[p] == blank_)
            text[p] = ' ';
    return text;
}

void EditMask::layRun(const std::string& run, int first, int last)
{
    const std::size_t width = static_cast<std::size_t>(last - first);
    std::string laid;
    if (run.size() >= width)
        laid = rightAligned_ ? run.substr(run.size() - width) : run.substr(0, width);
    else if (rightAligned_)
        laid = std::string(width - run.size(), blank_) + run;
    else
        laid = run + std::string(width - run.size(), blank_);
    for (std::size_t k = 0; k < width; ++k) {
        // Spaces become blanks; so does anything else that is not a digit.
        shown_[static_cast<std::size_t>(first) + k] = isDigit(laid[k]) ? laid[k] : blank_;
    }
}

void EditMask::setText(const std::string& text)
{
    // Each fixed character of the mask closes the run before it: it is looked
    // for after the previous one's place and appended when it is missing.
    std::string work = text;
    std::size_t from = 0;
    int runStart = 0;
    for (int p = 0; p < length(); ++p) {
        const std::size_t pos = static_cast<std::size_t>(p);
        if (editable_[pos])
            continue;
        std::size_t found = work.find(fixed_[pos], from);
        if (found == std::string::npos) {
            work.push_back(fixed_[pos]);
            found = work.size() - 1;
        }
        layRun(work.substr(from, found - from), runStart, p);
        shown_[pos] = fixed_[pos];
        from = found + 1;
        runStart = p + 1;
    }
    layRun(from < work.size() ? work.substr(from) : std::string(), runStart, length());
    restorePoint_ = shown_;
}

int EditMask::clampCaret(int caret) const
{
    return std::clamp(caret, 0, length());
}

int EditMask::skipFixed(int caret) const
{
    int p = clampCaret(caret);
    while (p < length() && !editable_[static_cast<std::size_t>(p)])
        ++p;
    return p;
}

int EditMask::nextEditable(int caret) const
{
    const int p = skipFixed(caret);
    return p < length() ? p : caret;
}

int EditMask::previousEditable(int caret) const
{
    for (int p = clampCaret(caret) - 1; p >= 0; --p)
        if (editable_[static_cast<std::size_t>(p)])
            return p;
    return caret;
}

int EditMask::type(int caret, char ch)
{
    caret = clampCaret(caret);
    const int p = skipFixed(caret);
    if (!isDigit(ch) || p >= length())
        return caret;
    shown_[static_cast<std::size_t>(p)] = ch;
    return skipFixed(p + 1);
}

int EditMask::backspace(int caret)
{
    caret = clampCaret(caret);
    const int p = previousEditable(caret);
    if (p == caret)
        return caret; // no digit position before the caret
    shown_[static_cast<std::size_t>(p)] = blank_;
    return p;
}

int EditMask::deleteForward(int caret)
{
    caret = clampCaret(caret);
    const int p = skipFixed(caret);
    if (p >= length())
        return caret;
    shown_[static_cast<std::size_t>(p)] = blank_;
    return p;
}

int EditMask::clearRange(int first, int last)
{
    first = clampCaret(first);
    last = clampCaret(last);
    if (last < first)
        std::swap(first, last);
    for (int p = first; p < last; ++p)
        if (editable_[static_cast<std::size_t>(p)])
            shown_[static_cast<std::size_t>(p)] = blank_;
    return first;
}

int EditMask::paste(int caret, const std::string& text)
{
    caret = clampCaret(caret);
    // Fixed characters from `pending` up to the next digit position were passed
    // without a character of the text; a matching character steps over one.
    int pending = caret;
    int runFrom = -1; // first position this paste typed into the current run
    for (const char ch : text) {
        // A digit over a fixed digit (a frozen month or year) stands for that place, so a
        // date of another month pasted whole does not spill its month into the time.
        if (pending < length() && !editable_[static_cast<std::size_t>(pending)] &&
            (fixed_[static_cast<std::size_t>(pending)] == ch ||
             (isDigit(ch) && isDigit(fixed_[static_cast<std::size_t>(pending)])))) {
            ++pending;
            caret = std::max(caret, pending);
            continue;
        }
        if (isDigit(ch)) {
            const int p = skipFixed(caret);
            if (p >= length())
                break; // the field is full to its end
            if (runFrom < 0 || p != caret)
                runFrom = p;
            caret = type(caret, ch);
            pending = p + 1;
            if (caret != p + 1)
                runFrom = -1; // typing passed the end of the run
            continue;
        }
        // The fixed character closing the current run ends it early: the digits
        // just typed into it move against it, as when the text is set.
        int closing = clampCaret(caret);
        while (closing < length() && editable_[static_cast<std::size_t>(closing)])
            ++closing;
        if (closing >= length() || fixed_[static_cast<std::size_t>(closing)] != ch)
            continue;
        if (rightAligned_ && runFrom >= 0) {
            const std::string typed = shown_.substr(static_cast<std::size_t>(runFrom),
                                                    static_cast<std::size_t>(caret - runFrom));
            layRun(typed, runFrom, closing);
        }
        pending = closing + 1;
        caret = skipFixed(closing + 1);
        runFrom = -1;
    }
    return caret;
}

void EditMask::markRestorePoint()
{
    restorePoint_ = shown_;
}

bool EditMask::restore()
{
    if (shown_ == restorePoint_)
        return false;
    shown_ = restorePoint_;
    return true;
}
