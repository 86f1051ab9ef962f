#include "tests/statistics/StatisticsRows.h"

StatRow Connection(const std::string& connect, const std::string& online,
                   const std::string& disconnect, const std::string& payment,
                   const std::string& traffic)
{
    return StatRow{connect, {online, disconnect, payment, traffic}, -1};
}
