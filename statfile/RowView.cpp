#include "statfile/RowView.h"

#include "statfile/ByteReader.h"

RowView::RowView(const StatRow& row)
    : caption_(row.caption), imageIndex_(row.imageIndex), subItemCount_(row.subItems.size())
{
    first_.items_ = row.subItems.data();
}

RowView RowView::OfRecord(std::string_view record)
{
    RowView view;
    ByteReader reader(record);
    std::uint16_t count = 0;
    reader.readU16(count);
    reader.readI32(view.imageIndex_);
    reader.readTextView(view.caption_);
    view.subItemCount_ = count;
    view.first_.at_ = record.data() + reader.position();
    return view;
}

RowView::SubItems RowView::subItems() const
{
    return first_;
}
