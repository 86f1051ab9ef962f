#pragma once

#include "statfile/ListFile.h"
#include "statfile/StatRowEquality.h"

#include <ostream>

// Readable failure output for rows in assertions.
void PrintTo(const StatRow& row, std::ostream* out);
