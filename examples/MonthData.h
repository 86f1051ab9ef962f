#pragma once

#include "statfile/ListFile.h"

#include <vector>

// A month of dial-up connections as the logger records them: March 2004,
// evenings busiest, paid by the minute, in time order and without overlaps.
// The same rows come out on every run.
std::vector<StatRow> MonthOfConnections();
