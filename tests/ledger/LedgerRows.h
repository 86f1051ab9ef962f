#pragma once

#include "statfile/ListFile.h"

#include <string>

// A row of the editor's shape from its five texts.
StatRow ConnectionRow(const std::string& connect, const std::string& online,
                      const std::string& disconnect, const std::string& payment,
                      const std::string& traffic);
