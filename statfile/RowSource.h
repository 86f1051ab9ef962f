#pragma once

#include "statfile/RowView.h"

#include <cstddef>

// The rows of a list, wherever they are kept, for readers that take every row in turn (exports,
// checks, totals): a ListIndex over a file's bytes, a StatRowSource over rows in memory.
class RowSource
{
public:
    virtual ~RowSource() = default;

    virtual std::size_t rowCount() const = 0;
    // Row `row`, from 0 and below rowCount().
    virtual RowView row(std::size_t row) const = 0;

protected:
    RowSource() = default;
    RowSource(const RowSource&) = default;
    RowSource& operator=(const RowSource&) = default;
};
