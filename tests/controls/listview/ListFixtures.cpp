#include "tests/controls/listview/ListFixtures.h"

#include "controls/SmartListView.h"

QString shown(const TSmartListView& list, int row, int column)
{
    return list.model()->index(row, column - 1).data().toString();
}
