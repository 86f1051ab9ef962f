#pragma once

#include <QString>

// The application's title: the caption of its error boxes. Kept apart from
// QGuiApplication's display name, which the window system would append to
// every window title.
void setApplicationTitle(const QString& title);
QString applicationTitle();
