#pragma once

#include <QIcon>

// The program icon (a sheet with a check mark and a pencil) in 16, 24, 32 and
// 48 pixels, for the application's windows.
QIcon programIcon();
