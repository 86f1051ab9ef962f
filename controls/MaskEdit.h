#pragma once

#include "rules/EditMask.h"

#include <QLineEdit>
#include <QString>

// A line edit in overwrite style whose text is shaped by an edit mask: only
// digit positions can be typed, fixed characters stay where the mask puts them.
class MaskEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit MaskEdit(QWidget* parent = nullptr);

    QString editMask() const;
    void setEditMask(const QString& mask); // keeps the shown text where it fits

    QString text() const;               // read back: blank digit positions are spaces
    void setText(const QString& text);  // laid into the mask; becomes the Esc restore point
    QString displayText() const;        // what the field shows

Q_SIGNALS:
    // Every change of the text, typed or set by the program.
    void changed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    // further overrides as needed (paste, context menu, drops, input method)

private:
    EditMask model_;
};
