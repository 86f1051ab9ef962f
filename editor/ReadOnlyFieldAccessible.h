#pragma once

#include <QAccessible>
#include <QAccessibleWidget>

class QLineEdit;

// A read-only field as a screen reader should announce it: a field that shows a text and is
// read-only. Qt's own line edit calls every line edit editable, also a read-only one.
class ReadOnlyFieldAccessible : public QAccessibleWidget
{
public:
    explicit ReadOnlyFieldAccessible(QLineEdit* field);

    QString text(QAccessible::Text kind) const override;
    QAccessible::State state() const override;

    // From now on every read-only line edit of the program is announced so. Once is enough.
    static void install();
    // Makes `field` read-only and announced so, also when Qt has made its interface already.
    static void makeReadOnly(QLineEdit* field);

private:
    static QAccessibleInterface* create(const QString& className, QObject* object);
};
