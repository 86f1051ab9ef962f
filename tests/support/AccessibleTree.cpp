#include "tests/support/AccessibleTree.h"

#include <QAccessible>
#include <QWidget>

namespace {

void collect(QAccessibleInterface* parent, std::vector<QAccessibleInterface*>& found)
{
    for (int i = 0; i < parent->childCount(); ++i) {
        QAccessibleInterface* child = parent->child(i);
        if (child == nullptr || child->state().invisible)
            continue;
        if (child->state().focusable)
            found.push_back(child);
        collect(child, found);
    }
}

} // namespace

std::vector<QAccessibleInterface*> focusableInterfaces(QWidget& window)
{
    std::vector<QAccessibleInterface*> found;
    if (QAccessibleInterface* top = QAccessible::queryAccessibleInterface(&window))
        collect(top, found);
    return found;
}

QString described(QAccessibleInterface* control)
{
    const QObject* object = control->object();
    return QStringLiteral("role %1 %2")
        .arg(static_cast<int>(control->role()))
        .arg(object != nullptr ? object->objectName() : QString());
}
