#pragma once

#include "statfile/ListFile.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// One row's texts as views, wherever the row is kept: a StatRow, or a row record in a list
// file's bytes, as ListIndex::row gives it. The sub-items are read in order, each once, so a row
// of many sub-items is walked in one pass. The views live as long as the row or the bytes do.
class RowView
{
public:
    explicit RowView(const StatRow& row);
    // A record that ReadListIndex has checked: every length lies inside it.
    static RowView OfRecord(std::string_view record);

    // Texts end at their first zero byte, as ReadListFile reads them.
    std::string_view caption() const { return caption_; }
    std::int32_t imageIndex() const { return imageIndex_; }
    std::size_t subItemCount() const { return subItemCount_; }

    // The sub-items from the first on: next() may be called subItemCount() times.
    class SubItems
    {
    public:
        std::string_view next();

    private:
        friend class RowView;
        const std::string* items_ = nullptr; // a StatRow's, else
        const char* at_ = nullptr;           // the length field of the next text in a record
    };
    SubItems subItems() const;

private:
    RowView() = default;

    std::string_view caption_;
    std::int32_t imageIndex_ = -1;
    std::size_t subItemCount_ = 0;
    SubItems first_;
};

// Every row is read through here, hence inline.
inline std::string_view RowView::SubItems::next()
{
    if (items_)
        return *items_++;
    const auto* length = reinterpret_cast<const unsigned char*>(at_);
    const char* const text = at_ + 2;
    at_ = text + (length[0] | (length[1] << 8));
    // Field texts are short: a plain search beats a call to memchr.
    return {text, static_cast<std::size_t>(std::find(text, at_, '\0') - text)};
}
