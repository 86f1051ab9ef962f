#pragma once

#include "statfile/ListFile.h"

// Two rows are equal when caption, sub-items and image index all are.
bool operator==(const StatRow& a, const StatRow& b);
