#pragma once

#include "statfile/ListFile.h"
#include "statfile/StatRowEquality.h"

#include <ostream>
#include <string>
#include <vector>

// A row as the editor makes it: the five field texts, image index -1.
StatRow connectionRow(const std::string& connect, const std::string& online = "01:00:00",
                      const std::string& disconnect = "01.03.2004  11:00:00",
                      const std::string& payment = "0001.50",
                      const std::string& traffic = "000123");

// `count` such rows of March 2004 with well-formed texts, told apart by `seed`.
std::vector<StatRow> connectionRows(int count, int seed = 0);

// Five rows for the row check: a sound one, then one with five sub-items, one whose
// disconnect moment does not follow, one with four faulty fields and one with no sub-items.
std::vector<StatRow> rowsWithFindings();

// As many rows as a file holds, 65535, with sums worked out by hand: 32768 connections in March
// 2004, then 32766 in April, each one minute online, paid 0.01 and 1 kB, then one row that does
// not read.
std::vector<StatRow> minuteRows();

// Readable failure output for rows in assertions.
void PrintTo(const StatRow& row, std::ostream* out);
