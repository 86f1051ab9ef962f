#pragma once

#include "statfile/ListFile.h"
#include "statfile/RowSource.h"

#include <vector>

// Rows kept as StatRows, read as a RowSource. The rows must outlive it.
class StatRowSource final : public RowSource
{
public:
    explicit StatRowSource(const std::vector<StatRow>& rows) : rows_(rows) {}
    // It would outlive a temporary list.
    explicit StatRowSource(std::vector<StatRow>&&) = delete;

    std::size_t rowCount() const override { return rows_.size(); }
    RowView row(std::size_t row) const override { return RowView(rows_[row]); }

private:
    const std::vector<StatRow>& rows_;
};
