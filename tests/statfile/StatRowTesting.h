#pragma once

#include "statfile/ListFile.h"

#include <ostream>

// Comparison and readable failure output for rows in assertions.
bool operator==(const StatRow& a, const StatRow& b);
void PrintTo(const StatRow& row, std::ostream* out);
