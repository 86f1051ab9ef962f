#pragma once

#include <cstdint>
#include <string>

// "h:mm:ss" with as many hour digits as needed: 0 gives "0:00:00", 314388 gives "87:19:48".
std::string durationText(std::int64_t seconds);

// Two decimals: 1250 gives "12.50", 5 gives "0.05".
std::string centsText(std::int64_t cents);
