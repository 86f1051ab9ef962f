#pragma once

#include "statfile/ListFile.h"

#include <string>
#include <vector>

class SessionFeed;

// A row of the editor's shape from its five texts.
StatRow Connection(const std::string& connect, const std::string& online,
                   const std::string& disconnect, const std::string& payment,
                   const std::string& traffic);

// Feeds `rows`, which stay the caller's and are read where they stand.
void FeedFrom(SessionFeed& feed, const std::vector<StatRow>& rows);
