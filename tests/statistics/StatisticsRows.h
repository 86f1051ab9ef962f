#pragma once

#include "statfile/ListFile.h"

#include <string>
#include <vector>

// A row of the editor's shape from its five texts.
StatRow Connection(const std::string& connect, const std::string& online,
                   const std::string& disconnect, const std::string& payment,
                   const std::string& traffic);
