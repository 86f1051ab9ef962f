#pragma once

#include "statfile/ListIndex.h"

#include <QByteArray>
#include <string_view>

// A statistics file's bytes and the index over them, owned together. The index views the
// bytes, which stay in place for as long as the object lives: a QByteArray keeps its buffer
// when it moves, and the object is never copied.
class IndexedListFile
{
public:
    IndexedListFile() = default;
    // `index` must view `bytes`.
    IndexedListFile(QByteArray bytes, ListIndex index);
    IndexedListFile(IndexedListFile&&) noexcept = default;
    IndexedListFile& operator=(IndexedListFile&&) noexcept = default;
    IndexedListFile(const IndexedListFile&) = delete;
    IndexedListFile& operator=(const IndexedListFile&) = delete;

    // The bytes as read: up to the end of the list, or, when it did not read, as far as the
    // read went.
    std::string_view bytes() const
    {
        return {bytes_.constData(), static_cast<std::size_t>(bytes_.size())};
    }
    const ListIndex& index() const { return index_; }

private:
    QByteArray bytes_;
    ListIndex index_;
};
