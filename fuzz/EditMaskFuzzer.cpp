// Key sequences, pastes and set texts on the masks of the five fields and on a frozen connect
// mask. After every step: the shown length is the mask's, fixed characters are the mask's own,
// digit positions show digits, the read-back text follows the shown one, and each editing step
// changes no more than it says.
#include "FuzzCheck.h"
#include "rules/EditMask.h"
#include "rules/FieldRules.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <fuzzer/FuzzedDataProvider.h>
#include <string>
#include <vector>

namespace {

struct MaskCase
{
    const char* mask;
    const char* empty; // what the field shows before anything is typed or set
    int editable;      // digit positions
};

const MaskCase Masks[] = {
    {ConnectMaskBase, "00.00.2000  00:00:00", 13}, // connect
    {"!900:00:00;1;0", "000:00:00", 7},            // time online
    {ConnectMaskBase, "00.00.2000  00:00:00", 13}, // disconnect
    {"!9000.00;1;0", "0000.00", 6},                // payment
    {"!900000;1;0", "000000", 6},                  // traffic
};

bool isDigit(char ch)
{
    return ch >= '0' && ch <= '9';
}

// Holds a field to what its mask makes of it, step after step.
class Checker
{
public:
    explicit Checker(const EditMask& field) : field_(field)
    {
        const std::string shown = field.display();
        for (int p = 0; p < field.length(); ++p) {
            editable_.push_back(field.isEditable(p));
            fixed_.push_back(editable_.back() ? '\0' : shown[static_cast<std::size_t>(p)]);
        }
        restorePoint = shown;
        check();
    }

    int clamp(int caret) const { return std::clamp(caret, 0, length()); }
    int length() const { return static_cast<int>(editable_.size()); }
    bool editable(int p) const { return editable_[static_cast<std::size_t>(p)]; }

    // First digit position at or after `from`, or length().
    int nextDigit(int from) const
    {
        while (from < length() && !editable(from))
            ++from;
        return from;
    }

    void check() const
    {
        const std::string shown = field_.display();
        const std::string read = field_.readBack();
        require(static_cast<int>(shown.size()) == length(), "shown length stays the mask's");
        require(read.size() == shown.size(), "read-back has the shown length");
        for (int p = 0; p < length(); ++p) {
            const std::size_t i = static_cast<std::size_t>(p);
            require(field_.isEditable(p) == editable(p), "digit positions stay where they are");
            if (!editable(p)) {
                require(shown[i] == fixed_[i], "fixed characters never change");
                require(read[i] == shown[i], "fixed characters are read back");
            } else {
                require(isDigit(shown[i]), "a digit position shows a digit");
                require(read[i] == (shown[i] == '0' ? ' ' : shown[i]),
                        "a shown 0 reads back as a space, other digits as shown");
            }
        }
    }

    // Only `changed` may differ from `before`, and it must show the blank.
    void onlyCleared(const std::string& before, int changed) const
    {
        const std::string shown = field_.display();
        for (int p = 0; p < length(); ++p) {
            const std::size_t i = static_cast<std::size_t>(p);
            if (p == changed)
                require(shown[i] == '0', "a cleared digit shows 0");
            else
                require(shown[i] == before[i], "nothing else changes");
        }
    }

    std::string restorePoint;

private:
    const EditMask& field_;
    std::vector<bool> editable_;
    std::string fixed_;
};

char typedChar(FuzzedDataProvider& input)
{
    if (input.ConsumeBool())
        return static_cast<char>('0' + input.ConsumeIntegralInRange<int>(0, 9));
    return input.ConsumeIntegral<char>();
}

void run(EditMask& field, FuzzedDataProvider& input)
{
    Checker checker(field);
    const int length = checker.length();
    while (input.remaining_bytes() > 0) {
        const int step = input.ConsumeIntegralInRange<int>(0, 8);
        const int caret = input.ConsumeIntegralInRange<int>(-2, length + 2);
        const int at = checker.clamp(caret);
        const std::string before = field.display();
        int result = at;
        switch (step) {
        case 0: {
            const char ch = typedChar(input);
            result = field.type(caret, ch);
            const int p = checker.nextDigit(at);
            if (isDigit(ch) && p < length) {
                const std::string shown = field.display();
                for (int q = 0; q < length; ++q) {
                    const std::size_t i = static_cast<std::size_t>(q);
                    require(shown[i] == (q == p ? ch : before[i]), "typing sets one digit");
                }
                require(result == checker.nextDigit(p + 1), "the caret passes fixed characters");
            } else {
                require(field.display() == before && result == at,
                        "refused typing changes nothing");
            }
            break;
        }
        case 1: {
            result = field.backspace(caret);
            int p = at - 1;
            while (p >= 0 && !checker.editable(p))
                --p;
            checker.onlyCleared(before, p);
            require(result == (p >= 0 ? p : at), "backspace moves onto the cleared digit");
            break;
        }
        case 2: {
            result = field.deleteForward(caret);
            const int p = checker.nextDigit(at);
            checker.onlyCleared(before, p < length ? p : -1);
            require(result == (p < length ? p : at), "delete moves onto the cleared digit");
            break;
        }
        case 3: {
            const int other = input.ConsumeIntegralInRange<int>(-2, length + 2);
            result = field.clearRange(caret, other);
            const int lo = std::min(at, checker.clamp(other));
            const int hi = std::max(at, checker.clamp(other));
            const std::string shown = field.display();
            for (int q = 0; q < length; ++q) {
                const std::size_t i = static_cast<std::size_t>(q);
                const bool cleared = q >= lo && q < hi && checker.editable(q);
                require(shown[i] == (cleared ? '0' : before[i]), "a range clears its digits only");
            }
            require(result == lo, "the caret goes to the lower end");
            break;
        }
        case 4:
            result = field.paste(caret, input.ConsumeRandomLengthString(40));
            break;
        case 5:
            field.setText(input.ConsumeRandomLengthString(48));
            checker.restorePoint = field.display();
            break;
        case 6:
            // The program fills a field with a text it has shown before.
            field.setText(before);
            require(field.display() == before, "a shown text is laid in unchanged");
            checker.restorePoint = before;
            break;
        case 7:
            field.markRestorePoint();
            checker.restorePoint = before;
            break;
        case 8: {
            const bool changed = field.restore();
            require(field.display() == checker.restorePoint, "Esc returns to the restore point");
            require(changed == (before != checker.restorePoint), "Esc tells whether it changed");
            break;
        }
        }
        require(result >= 0 && result <= length, "the caret stays inside the field");
        checker.check();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const std::size_t choice = input.ConsumeIntegralInRange<std::size_t>(0, std::size(Masks));
    if (choice < std::size(Masks)) {
        const MaskCase& mask = Masks[choice];
        EditMask field(mask.mask);
        require(field.display() == mask.empty, "an empty field shows blanks and fixed characters");
        int editable = 0;
        for (int p = 0; p < field.length(); ++p)
            editable += field.isEditable(p) ? 1 : 0;
        require(editable == mask.editable, "the mask has its number of digit positions");
        run(field, input);
        return 0;
    }

    // A connect field frozen to the month and year of whatever the first row showed.
    EditMask first(ConnectMaskBase);
    first.setText(input.ConsumeRandomLengthString(32));
    const std::string source = ZeroDateTimeBlanks(first.readBack());
    EditMask field(FreezeConnectMask(first.readBack()));
    require(field.length() == 20, "a frozen mask still shows 20 characters");
    require(field.display().substr(3, 7) == source.substr(3, 7), "month and year are frozen");
    for (int p = 0; p < 20; ++p) {
        const bool typeable = p < 2 || (p >= 12 && p != 14 && p != 17);
        require(field.isEditable(p) == typeable, "only day and time of day stay typeable");
    }
    run(field, input);
    return 0;
}
