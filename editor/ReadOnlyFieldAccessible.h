#pragma once

#include <QAccessible>
#include <QAccessibleWidget>

class QLineEdit;

// A read-only field as a screen reader should announce it: a field that shows a text and is
// read-only, whose text reads as Qt's own line edit offers it (the shown text, the caret and
// the selection), so that the reader speaks the value and not only the name. Qt's own line
// edit calls every line edit editable, also a read-only one.
class ReadOnlyFieldAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit ReadOnlyFieldAccessible(QLineEdit* field);

    QString text(QAccessible::Text kind) const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // The text interface, over what the field shows.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    // From now on every read-only line edit of the program is announced so. Once is enough.
    static void install();
    // Makes `field` read-only and announced so, also when Qt has made its interface already.
    static void makeReadOnly(QLineEdit* field);

private:
    QLineEdit* field() const;
    QString shown() const;

    static QAccessibleInterface* create(const QString& className, QObject* object);
};
