#pragma once

#include <QString>

class QWidget;

// The application's error box, shown where a failed command ends: the
// application title as caption, the stop icon and a single OK button.

// The message as the box shows it: a "." is appended when the last character
// sorts after "." (letters, digits, quotes), but not after "!" or ".".
QString errorBoxText(const QString& message);

// Shows the box through the dialog seam.
void showErrorBox(QWidget* parent, const QString& message);
