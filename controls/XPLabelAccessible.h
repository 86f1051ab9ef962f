#pragma once

#include <QAccessibleWidget>

class TXPLabel;

// What a screen reader learns of a shadowed caption: its caption as the name, read as
// static text, or as a link with a press action when the caption is one.
class XPLabelAccessible : public QAccessibleWidget
{
public:
    explicit XPLabelAccessible(TXPLabel* label);

    // For QAccessible::installFactory: an interface for every TXPLabel, none for others.
    static QAccessibleInterface* create(const QString& className, QObject* object);

    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text kind) const override;

    QStringList actionNames() const override;
    void doAction(const QString& action) override;
    QStringList keyBindingsForAction(const QString& action) const override;

private:
    TXPLabel* label() const;
};
