#include "controls/MaskEdit.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <algorithm>
#include <initializer_list>
#include <utility>

namespace {

// Field texts are ASCII; anything else cannot be a digit and must not reach
// the model as a byte with the high bit set.
std::string toAscii(const QString& text)
{
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar c : text)
        out.push_back(c.unicode() < 0x80 ? static_cast<char>(c.unicode()) : '?');
    return out;
}

QString fromAscii(const std::string& text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool matchesAny(const QKeyEvent* event, std::initializer_list<QKeySequence::StandardKey> keys)
{
    return std::any_of(
        keys.begin(), keys.end(),
        [event](QKeySequence::StandardKey key) { return event->matches(key); });
}

bool isNavigation(const QKeyEvent* event)
{
    return matchesAny(event, {QKeySequence::MoveToNextChar,
                              QKeySequence::MoveToPreviousChar,
                              QKeySequence::MoveToNextWord,
                              QKeySequence::MoveToPreviousWord,
                              QKeySequence::MoveToStartOfLine,
                              QKeySequence::MoveToEndOfLine,
                              QKeySequence::MoveToStartOfBlock,
                              QKeySequence::MoveToEndOfBlock,
                              QKeySequence::MoveToStartOfDocument,
                              QKeySequence::MoveToEndOfDocument,
                              QKeySequence::SelectNextChar,
                              QKeySequence::SelectPreviousChar,
                              QKeySequence::SelectNextWord,
                              QKeySequence::SelectPreviousWord,
                              QKeySequence::SelectStartOfLine,
                              QKeySequence::SelectEndOfLine,
                              QKeySequence::SelectStartOfBlock,
                              QKeySequence::SelectEndOfBlock,
                              QKeySequence::SelectStartOfDocument,
                              QKeySequence::SelectEndOfDocument,
                              QKeySequence::SelectAll,
                              QKeySequence::Deselect,
                              QKeySequence::Copy});
}

// Edits QLineEdit would make on its own and the mask does not model.
bool isUnmodelledEdit(const QKeyEvent* event)
{
    return matchesAny(event, {QKeySequence::Undo, QKeySequence::Redo,
                              QKeySequence::DeleteStartOfWord, QKeySequence::DeleteEndOfWord,
                              QKeySequence::DeleteEndOfLine, QKeySequence::DeleteCompleteLine});
}

// The entries read as QLineEdit's own, in Qt's translation when one is loaded (they are Qt's
// words, not the program's, so they stay out of the program's catalogue).
QString lineEditText(const char* text)
{
    return QCoreApplication::translate("QLineEdit", text);
}

QString menuText(const char* text, QKeySequence::StandardKey key)
{
    QString label = lineEditText(text);
    const QString shortcut = QKeySequence(key).toString(QKeySequence::NativeText);
    if (!shortcut.isEmpty())
        label += u'\t' + shortcut;
    return label;
}

} // namespace

MaskEdit::MaskEdit(QWidget* parent) : QLineEdit(parent), model_(std::string())
{
    // Drops and drags would move text past the mask.
    setDragEnabled(false);
    setAcceptDrops(false);
    showModel(0);
    // QLineEdit reports its own edits before the change they make.
    connect(this, &QLineEdit::textEdited, this, &MaskEdit::adoptOutsideEdit);
    connect(this, &QLineEdit::textChanged, this, &MaskEdit::adoptOutsideText);
}

QString MaskEdit::editMask() const
{
    return fromAscii(model_.mask());
}

void MaskEdit::setEditMask(const QString& mask)
{
    const std::string newMask = toAscii(mask);
    if (newMask == model_.mask())
        return;
    const Snapshot before = snapshot();
    EditMask next(newMask);
    if (model_.length() > 0)
        next.setText(before.shown);
    next.markRestorePoint();
    model_ = std::move(next);
    finishEdit(before, cursorPosition());
}

QString MaskEdit::text() const
{
    return fromAscii(model_.readBack());
}

void MaskEdit::setText(const QString& text)
{
    const Snapshot before = snapshot();
    model_.setText(toAscii(text));
    model_.markRestorePoint();
    finishEdit(before, cursorPosition());
}

QString MaskEdit::displayText() const
{
    return fromAscii(model_.display());
}

void MaskEdit::paste()
{
    if (isReadOnly())
        return;
    pasteText(QGuiApplication::clipboard()->text(QClipboard::Clipboard));
}

void MaskEdit::cut()
{
    if (isReadOnly() || !hasSelectedText() || echoMode() != QLineEdit::Normal)
        return;
    QLineEdit::copy();
    deleteSelection();
}

void MaskEdit::clear()
{
    setText(QString());
}

QMenu* MaskEdit::createStandardContextMenu()
{
    auto* menu = new QMenu(this);
    const bool editable = !isReadOnly();
    const bool selected = hasSelectedText();
    const bool copyable = selected && echoMode() == QLineEdit::Normal;

    QAction* action = menu->addAction(menuText("Cu&t", QKeySequence::Cut));
    action->setObjectName(QStringLiteral("edit-cut"));
    action->setEnabled(editable && copyable);
    connect(action, &QAction::triggered, this, &MaskEdit::cut);

    action = menu->addAction(menuText("&Copy", QKeySequence::Copy));
    action->setObjectName(QStringLiteral("edit-copy"));
    action->setEnabled(copyable);
    connect(action, &QAction::triggered, this, &QLineEdit::copy);

    action = menu->addAction(menuText("&Paste", QKeySequence::Paste));
    action->setObjectName(QStringLiteral("edit-paste"));
    action->setEnabled(editable && !QGuiApplication::clipboard()->text().isEmpty());
    connect(action, &QAction::triggered, this, &MaskEdit::paste);

    action = menu->addAction(lineEditText("Delete"));
    action->setObjectName(QStringLiteral("edit-delete"));
    action->setEnabled(editable && selected);
    connect(action, &QAction::triggered, this, &MaskEdit::deleteSelection);

    menu->addSeparator();

    action = menu->addAction(menuText("Select All", QKeySequence::SelectAll));
    action->setObjectName(QStringLiteral("select-all"));
    action->setEnabled(!displayText().isEmpty() && selectedText() != displayText());
    connect(action, &QAction::triggered, this, &QLineEdit::selectAll);

    return menu;
}

void MaskEdit::keyPressEvent(QKeyEvent* event)
{
    // QLineEdit sees only keys that move the caret, select or copy; every
    // other key is handled here so that its own editing never runs.
    event->accept();
    if (event->matches(QKeySequence::Paste)) {
        paste();
        return;
    }
    if (event->matches(QKeySequence::Cut)) {
        cut();
        return;
    }
    if (isUnmodelledEdit(event))
        return;
    if (isNavigation(event)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Backspace:
        clearKey(&EditMask::backspace);
        return;
    case Qt::Key_Delete:
        clearKey(&EditMask::deleteForward);
        return;
    case Qt::Key_Escape:
        // An unchanged field lets Esc through to the window.
        if (!restoreKey())
            event->ignore();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        QLineEdit::keyPressEvent(event); // returnPressed, editingFinished; no edit
        return;
    default:
        break;
    }
    const QString typed = event->text();
    const bool plain =
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (plain && !typed.isEmpty() && typed.at(0).isPrint()) {
        typeText(typed);
        return;
    }
    event->ignore();
}

void MaskEdit::focusInEvent(QFocusEvent* event)
{
    // Coming back from a menu or another window is not entering the field.
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
        model_.markRestorePoint();
    QLineEdit::focusInEvent(event);
}

void MaskEdit::inputMethodEvent(QInputMethodEvent* event)
{
    // Composed text counts as typed once committed; the preedit is not shown.
    if (!event->commitString().isEmpty())
        typeText(event->commitString());
    event->accept();
}

void MaskEdit::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
    event->accept();
}

void MaskEdit::mouseReleaseEvent(QMouseEvent* event)
{
    // QLineEdit would insert the selection clipboard past the mask.
    if (event->button() == Qt::MiddleButton) {
        QClipboard* clipboard = QGuiApplication::clipboard();
        if (!isReadOnly() && clipboard->supportsSelection() && rect().contains(event->pos()))
            pasteText(clipboard->text(QClipboard::Selection));
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

// Drops are refused: a dropped text would bypass the mask.
void MaskEdit::dragEnterEvent(QDragEnterEvent* event)
{
    event->ignore();
}

void MaskEdit::dragMoveEvent(QDragMoveEvent* event)
{
    event->ignore();
}

void MaskEdit::dropEvent(QDropEvent* event)
{
    event->ignore();
}

MaskEdit::Snapshot MaskEdit::snapshot() const
{
    return {model_.display(), model_.readBack()};
}

bool MaskEdit::finishEdit(const Snapshot& before, int caret)
{
    showModel(caret);
    if (model_.display() == before.shown && model_.readBack() == before.readBack)
        return false;
    Q_EMIT changed();
    return true;
}

void MaskEdit::showModel(int caret)
{
    const QScopedValueRollback<bool> showing(showing_, true);
    // The length first, so that a longer text is not cut by the old limit.
    if (QLineEdit::maxLength() != model_.length())
        QLineEdit::setMaxLength(model_.length());
    const QString shown = fromAscii(model_.display());
    if (QLineEdit::text() != shown)
        QLineEdit::setText(shown);
    setCursorPosition(std::clamp(caret, 0, model_.length()));
}

void MaskEdit::typeText(const QString& typed)
{
    if (isReadOnly())
        return;
    QString digits;
    for (const QChar c : typed)
        if (isDigit(c))
            digits += c;
    // A refused character leaves the selection alone.
    if (digits.isEmpty())
        return;
    const Snapshot before = snapshot();
    int caret = clearSelected();
    for (const QChar c : std::as_const(digits))
        caret = model_.type(caret, static_cast<char>(c.unicode()));
    finishEdit(before, caret);
}

void MaskEdit::pasteText(const QString& pasted)
{
    if (isReadOnly() || pasted.isEmpty())
        return;
    const Snapshot before = snapshot();
    finishEdit(before, model_.paste(clearSelected(), toAscii(pasted)));
}

void MaskEdit::deleteSelection()
{
    if (isReadOnly() || !hasSelectedText())
        return;
    const Snapshot before = snapshot();
    finishEdit(before, clearSelected());
}

int MaskEdit::clearSelected()
{
    if (!hasSelectedText())
        return cursorPosition();
    return model_.clearRange(selectionStart(), selectionStart() + selectionLength());
}

void MaskEdit::clearKey(int (EditMask::*clearOne)(int))
{
    if (isReadOnly())
        return;
    if (hasSelectedText()) {
        deleteSelection();
        return;
    }
    const Snapshot before = snapshot();
    finishEdit(before, (model_.*clearOne)(cursorPosition()));
}

bool MaskEdit::restoreKey()
{
    if (isReadOnly())
        return false;
    const Snapshot before = snapshot();
    model_.restore();
    return finishEdit(before, cursorPosition());
}

void MaskEdit::adoptOutsideEdit()
{
    if (showing_)
        return;
    const Snapshot before = snapshot();
    if (isReadOnly()) {
        showModel(cursorPosition());
        return;
    }
    // The edit is what lies between the longest common start and end of the two texts.
    const std::string now = toAscii(QLineEdit::text());
    const std::string& was = before.shown;
    std::size_t head = 0;
    while (head < was.size() && head < now.size() && was[head] == now[head])
        ++head;
    std::size_t tail = 0;
    while (tail < was.size() - head && tail < now.size() - head &&
           was[was.size() - 1 - tail] == now[now.size() - 1 - tail])
        ++tail;
    int caret = model_.clearRange(static_cast<int>(head), static_cast<int>(was.size() - tail));
    const std::string inserted = now.substr(head, now.size() - tail - head);
    if (!inserted.empty())
        caret = model_.paste(caret, inserted);
    finishEdit(before, caret);
}

void MaskEdit::adoptOutsideText()
{
    if (showing_ || QLineEdit::text() == displayText())
        return;
    setText(QLineEdit::text());
}
