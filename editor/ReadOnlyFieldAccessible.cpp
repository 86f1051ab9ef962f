#include "editor/ReadOnlyFieldAccessible.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

ReadOnlyFieldAccessible::ReadOnlyFieldAccessible(QLineEdit* field)
    : QAccessibleWidget(field, QAccessible::EditableText)
{}

QLineEdit* ReadOnlyFieldAccessible::field() const
{
    return static_cast<QLineEdit*>(widget());
}

QString ReadOnlyFieldAccessible::shown() const
{
    return field()->displayText();
}

QString ReadOnlyFieldAccessible::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Value)
        return shown();
    return QAccessibleWidget::text(kind);
}

QAccessible::State ReadOnlyFieldAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.editable = false;
    state.selectableText = true;
    return state;
}

void* ReadOnlyFieldAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

void ReadOnlyFieldAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
    if (selectionIndex != 0 || !field()->hasSelectedText())
        return;
    *startOffset = field()->selectionStart();
    *endOffset = field()->selectionEnd();
}

int ReadOnlyFieldAccessible::selectionCount() const
{
    return field()->hasSelectedText() ? 1 : 0;
}

void ReadOnlyFieldAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void ReadOnlyFieldAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        field()->deselect();
}

void ReadOnlyFieldAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0)
        field()->setSelection(startOffset, endOffset - startOffset);
}

int ReadOnlyFieldAccessible::cursorPosition() const
{
    return field()->cursorPosition();
}

void ReadOnlyFieldAccessible::setCursorPosition(int position)
{
    field()->setCursorPosition(position);
}

QString ReadOnlyFieldAccessible::text(int startOffset, int endOffset) const
{
    if (startOffset > endOffset)
        return {};
    return shown().mid(startOffset, endOffset - startOffset);
}

int ReadOnlyFieldAccessible::characterCount() const
{
    return static_cast<int>(shown().size());
}

QRect ReadOnlyFieldAccessible::characterRect(int offset) const
{
    const QString text = shown();
    if (offset < 0 || offset >= text.size())
        return {};
    QLineEdit* edit = field();
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->hasFrame()
                           ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
                           : 0;
    // Where QLineEdit draws a text that fits: two pixels in from its contents, centred upright.
    const QRect contents =
        edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit) -
        edit->textMargins();
    const QFontMetrics metrics = edit->fontMetrics();
    const int left = contents.left() + 2 + metrics.horizontalAdvance(text.left(offset));
    const int top = contents.top() + (contents.height() - metrics.height()) / 2;
    const QRect local(left, top, metrics.horizontalAdvance(text.at(offset)), metrics.height());
    return QRect(edit->mapToGlobal(local.topLeft()), local.size());
}

int ReadOnlyFieldAccessible::offsetAtPoint(const QPoint& point) const
{
    return field()->cursorPositionAt(field()->mapFromGlobal(point));
}

void ReadOnlyFieldAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    // The field scrolls to keep the caret in view: the end first, then the start.
    field()->setCursorPosition(endIndex);
    field()->setCursorPosition(startIndex);
}

QString ReadOnlyFieldAccessible::attributes(int offset, int* startOffset, int* endOffset) const
{
    // A line edit's text has no attributes of its own.
    *startOffset = offset;
    *endOffset = offset;
    return {};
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
