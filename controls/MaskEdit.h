#pragma once

#include "rules/EditMask.h"

#include <QLineEdit>
#include <QString>
#include <string>

class QMenu;

// A line edit in overwrite style whose text is shaped by an edit mask: only
// digit positions can be typed, fixed characters stay where the mask puts them.
//
// QLineEdit never edits the text itself: every editing key, paste, cut, the
// context menu, the middle button and the input method go through the mask
// model, and what QLineEdit shows is always the model's display. Undo, redo and
// drops are not offered.
//
// QLineEdit's own setText(), clear(), paste(), cut(), insert() and the like are
// not virtual, so a caller holding a QLineEdit* reaches them. Whatever they leave
// is laid back into the mask at once: a text set from outside as setText() lays
// it, an edit from outside as the same edit of the mask (the characters it
// removed are cleared, those it inserted are pasted). The "text" property is the
// read-back text.
class MaskEdit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY changed USER true)

public:
    explicit MaskEdit(QWidget* parent = nullptr);

    QString editMask() const;
    void setEditMask(const QString& mask); // keeps the shown text where it fits

    QString text() const;              // read back: blank digit positions are spaces
    void setText(const QString& text); // laid into the mask; becomes the Esc restore point
    QString displayText() const;       // what the field shows

    // The editing commands, routed through the mask.
    void paste();
    void cut();
    void clear();                       // clears every digit position
    QMenu* createStandardContextMenu(); // cut, copy, paste, delete, select all

Q_SIGNALS:
    // Every change of the text, typed or set by the program.
    void changed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    struct Snapshot
    {
        std::string shown;
        std::string readBack;
    };

    Snapshot snapshot() const;
    // Shows the model with the caret at `caret`; signals and returns true when
    // the text changed since `before`.
    bool finishEdit(const Snapshot& before, int caret);
    void showModel(int caret);

    void typeText(const QString& typed);
    void pasteText(const QString& pasted);
    void deleteSelection();
    // Clears the selected positions, if any; returns where the edit goes on.
    int clearSelected();
    // Backspace and Delete: a selection is cleared whole, else `clear` at the caret.
    void clearKey(int (EditMask::*clearOne)(int));
    bool restoreKey();

    // QLineEdit's own edits and sets, made through a QLineEdit*, taken into the mask.
    void adoptOutsideEdit();
    void adoptOutsideText();

    EditMask model_;
    bool showing_ = false; // QLineEdit is being given the model's display
};
