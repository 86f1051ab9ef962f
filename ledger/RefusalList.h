#pragma once

#include <cstddef>
#include <string>
#include <vector>

// A refusal of an import: of a line of a CSV input (the header is line 1) or of a record of a
// JSON input, from 1; place 0 stands for the input as a whole.
struct ImportRefusal
{
    std::size_t place = 0;
    std::string reason; // UTF-8
};

// The refusals of an import, kept short: those of the first 100 refused places, the rest only
// counted, so that an input refused throughout costs neither memory nor a flood of lines; of
// one place, the first ten reasons and a count of the others. Refusals of the input as a whole
// are always kept, before the others.
class RefusalList
{
public:
    static constexpr std::size_t ShownPlaces = 100;
    static constexpr std::size_t ShownPerPlace = 10;

    // Places come in input order; one place may be refused for several reasons.
    void refuse(std::size_t place, std::string reason);

    bool empty() const { return shown_.empty(); }
    const std::vector<ImportRefusal>& shown() const { return shown_; }
    // Places refused beyond the first ShownPlaces.
    std::size_t unshown() const { return unshown_; }

private:
    std::vector<ImportRefusal> shown_;
    std::size_t places_ = 0;
    std::size_t lastPlace_ = 0;
    std::size_t reasonsHere_ = 0; // of the last place
    std::size_t unshown_ = 0;
};
