#include "statfile/RowView.h"

RowView::RowView(const StatRow& row)
    : caption_(row.caption), imageIndex_(row.imageIndex), subItemCount_(row.subItems.size())
{
    first_.items_ = row.subItems.data();
}

RowView RowView::OfRecord(std::string_view record)
{
    // The record's layout: sub-item count (2 bytes), image index (4), then the caption and the
    // sub-items, each a 2-byte length and its bytes. Every row of a file is read through here,
    // and ReadListIndex has checked the lengths, hence the plain reads.
    const auto* bytes = reinterpret_cast<const unsigned char*>(record.data());
    RowView view;
    view.subItemCount_ = bytes[0] | (bytes[1] << 8);
    const std::uint32_t image = bytes[2] | (bytes[3] << 8) | (bytes[4] << 16) |
                                (static_cast<std::uint32_t>(bytes[5]) << 24);
    // Two's complement; the conversion is defined modulo 2^32.
    view.imageIndex_ = static_cast<std::int32_t>(image);
    SubItems caption;
    caption.at_ = record.data() + 6;
    view.caption_ = caption.next();
    view.first_.at_ = caption.at_;
    return view;
}

RowView::SubItems RowView::subItems() const
{
    return first_;
}
