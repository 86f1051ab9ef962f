#pragma once

#include "statfile/ListFile.h"
#include "statfile/RowSource.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Where each row of a list file starts, over the file's own bytes. Reading checks every count
// and length once, with the refusals of ReadListFile; afterwards a row's fields are read straight
// from the bytes, and nothing per text is kept, so the index costs one entry per row whatever
// the rows hold.
//
// The index keeps a view of the bytes it was read from: they must stay alive and in place
// (neither freed nor moved) for as long as the index is used.
struct ListIndexResult;
ListIndexResult ReadListIndex(std::string_view bytes);

class ListIndex final : public RowSource
{
public:
    // An empty list over no bytes.
    ListIndex() = default;

    std::size_t rowCount() const override { return starts_.empty() ? 0 : starts_.size() - 1; }
    // How many bytes of the view the list takes: signature, row count and every row record.
    // Bytes after that were never read.
    std::size_t listSize() const { return listSize_; }

    // Row numbers count from 0 and must be below rowCount(). Texts end at their first zero byte,
    // as ReadListFile reads them.
    std::string_view caption(std::size_t row) const;
    std::size_t subItemCount(std::size_t row) const;
    // Sub-items count from 0, as in StatRow::subItems; one the row does not have is empty. This
    // walks the row up to the sub-item: to read them all, walk row(row) instead.
    std::string_view subItem(std::size_t row, std::size_t subItem) const;
    std::int32_t imageIndex(std::size_t row) const;
    StatRow toStatRow(std::size_t row) const;
    // Every text of the row, read in one walk.
    RowView row(std::size_t row) const override;
    // The row's whole record as stored, zero bytes and all.
    std::string_view rowBytes(std::size_t row) const;

private:
    friend ListIndexResult ReadListIndex(std::string_view bytes);

    std::string_view bytes_;
    // starts_[i] is the offset of row i's record; one more entry marks the end of the last.
    std::vector<std::size_t> starts_;
    std::size_t listSize_ = 0;
};

struct ListIndexResult
{
    ListIndex index; // empty unless error is None
    ListFileError error = ListFileError::None;
};
// Never reads past the last row, so `bytes` may be a view of a mapped or partly read file.
ListIndexResult ReadListIndex(std::string_view bytes);
// The index would outlive a temporary string's bytes (an lvalue deduces std::string& and
// passes to the view above).
template <std::same_as<std::string> Bytes>
ListIndexResult ReadListIndex(Bytes&& bytes) = delete;

// One row of a list to write: row `indexRow` of the index, copied as its bytes, or, when `row`
// is set, that row.
struct ListRowSource
{
    static ListRowSource Kept(std::size_t indexRow) { return {nullptr, indexRow}; }
    static ListRowSource Given(const StatRow& row) { return {&row, 0}; }

    const StatRow* row = nullptr;
    std::size_t indexRow = 0;
};
// Refuses, like WriteListFile, a list that the format cannot hold (TooLarge).
WriteResult WriteListFile(const ListIndex& index, const std::vector<ListRowSource>& rows);
