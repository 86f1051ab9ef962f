#include "editor/ReadOnlyFieldAccessible.h"

#include <QLineEdit>

ReadOnlyFieldAccessible::ReadOnlyFieldAccessible(QLineEdit* field)
    : QAccessibleWidget(field, QAccessible::EditableText)
{}

QString ReadOnlyFieldAccessible::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Value)
        return static_cast<QLineEdit*>(widget())->displayText();
    return QAccessibleWidget::text(kind);
}

QAccessible::State ReadOnlyFieldAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.editable = false;
    return state;
}

void ReadOnlyFieldAccessible::install()
{
    static const bool installed = [] {
        QAccessible::installFactory(&ReadOnlyFieldAccessible::create);
        return true;
    }();
    (void)installed;
}

void ReadOnlyFieldAccessible::makeReadOnly(QLineEdit* field)
{
    field->setReadOnly(true);
    // An interface made while the field was editable says so for good: drop it, and the
    // next question makes ours.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(field);
    if (made != nullptr && dynamic_cast<ReadOnlyFieldAccessible*>(made) == nullptr)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

QAccessibleInterface* ReadOnlyFieldAccessible::create(const QString&, QObject* object)
{
    auto* field = qobject_cast<QLineEdit*>(object);
    if (field == nullptr || !field->isReadOnly())
        return nullptr;
    return new ReadOnlyFieldAccessible(field);
}
