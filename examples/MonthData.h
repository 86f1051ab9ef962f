#pragma once

#include "statfile/ListFile.h"

#include <cstddef>
#include <vector>

// A month of dial-up connections as the logger records them: March 2004,
// evenings busiest, paid by the minute, in time order and without overlaps.
// The same rows come out on every run.
std::vector<StatRow> monthOfConnections();

// The same kind of rows month after month from March 2004 on, until there are `count`; the
// first month's are those of monthOfConnections().
std::vector<StatRow> connections(std::size_t count);
