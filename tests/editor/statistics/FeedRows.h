#pragma once

#include "statfile/ListFile.h"

#include <vector>

class SessionFeed;

// Feeds `rows`, which stay the caller's and are read where they stand.
void feedFrom(SessionFeed& feed, const std::vector<StatRow>& rows);
