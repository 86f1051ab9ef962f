#pragma once

#include "tests/support/DiskFiles.h"

#include <QString>

class TSmartListView;
// The text of a cell as the list shows it; row from 0, column from 1.
QString shown(const TSmartListView& list, int row, int column);
