#pragma once

#include "statfile/ListFile.h"

#include <random>
#include <vector>

// Rows as a file written elsewhere may hold them: mostly connections, some with a day the month
// lacks, a disconnect moment that does not follow or a payment the field cannot hold, and some
// of any shape (0 to 6 sub-items) with texts of Latin and Cyrillic letters of both cases,
// digits, punctuation, control bytes, the code page's gap 0x98 and now and then a zero byte.
std::vector<StatRow> randomRows(std::mt19937& random, int count);
