#include "ledger/RefusalList.h"

#include "ledger/LedgerMessages.h"

#include <algorithm>

namespace {

std::string moreReasons(std::size_t count)
{
    return FillPlaceholder(MoreReasonsMessage, std::to_string(count));
}

} // namespace

void RefusalList::refuse(std::size_t place, std::string reason)
{
    if (place == 0) {
        const auto firstPlaced = std::find_if(shown_.begin(), shown_.end(),
                                              [](const ImportRefusal& r) { return r.place != 0; });
        shown_.insert(firstPlaced, {0, std::move(reason)});
        return;
    }
    if (place != lastPlace_) {
        lastPlace_ = place;
        reasonsHere_ = 0;
        if (++places_ > ShownPlaces)
            ++unshown_;
    }
    if (places_ > ShownPlaces)
        return;
    ++reasonsHere_;
    if (reasonsHere_ <= ShownPerPlace)
        shown_.push_back({place, std::move(reason)});
    else if (reasonsHere_ == ShownPerPlace + 1)
        shown_.push_back({place, moreReasons(1)});
    else
        shown_.back().reason = moreReasons(reasonsHere_ - ShownPerPlace);
}
