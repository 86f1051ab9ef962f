#include "tests/support/AccessibleTree.h"

#include <QAccessible>
#include <QWidget>

namespace {

void Collect(QAccessibleInterface* parent, std::vector<QAccessibleInterface*>& found)
{
    for (int i = 0; i < parent->childCount(); ++i) {
        QAccessibleInterface* child = parent->child(i);
        if (child == nullptr || child->state().invisible)
            continue;
        if (child->state().focusable)
            found.push_back(child);
        Collect(child, found);
    }
}

} // namespace

std::vector<QAccessibleInterface*> FocusableInterfaces(QWidget& window)
{
    std::vector<QAccessibleInterface*> found;
    if (QAccessibleInterface* top = QAccessible::queryAccessibleInterface(&window))
        Collect(top, found);
    return found;
}

QString Described(QAccessibleInterface* control)
{
    const QObject* object = control->object();
    return QStringLiteral("role %1 %2")
        .arg(static_cast<int>(control->role()))
        .arg(object != nullptr ? object->objectName() : QString());
}
