#pragma once

#include <QString>
#include <vector>

class QAccessibleInterface;
class QWidget;

// What a screen reader finds below `window`: each interface that takes the focus and is shown.
std::vector<QAccessibleInterface*> focusableInterfaces(QWidget& window);

// A line for a failure message: the role and object name of `control`.
QString described(QAccessibleInterface* control);
