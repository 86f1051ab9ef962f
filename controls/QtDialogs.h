#pragma once

#include "controls/Dialogs.h"

#include <QList>
#include <QPointer>

class QDialog;
class QFileDialog;
class QLabel;
class QLineEdit;

// The real seam: QMessageBox, Qt's own (non-native) file dialog, a small
// password dialog and a small date dialog. Every dialog it shows is tracked while open, so that
// cancelOpen() can end them all as cancelled.
class QtDialogs : public Dialogs
{
public:
    QtDialogs();
    ~QtDialogs() override;

    Button message(QWidget* parent, const QString& caption, const QString& text, Icon icon,
                   const QList<Button>& buttons, Button defaultButton) override;
    std::optional<QString> openFile(QWidget* parent, const OpenFileOptions& options) override;
    std::optional<SavedFile> saveFile(QWidget* parent, const SaveFileOptions& options) override;
    std::optional<QString> password(QWidget* parent, const PasswordOptions& options) override;
    std::optional<QString> date(QWidget* parent, const DateOptions& options) override;
    void cancelOpen() override;

    int openCount() const; // dialogs of this seam shown right now

private:
    // Runs the dialog modally; false when it was ended by cancelOpen().
    bool exec(QDialog& dialog, int& result);
    // Puts `entry` under the prompt of a dialog made by frameField, with OK and Cancel, and runs
    // it; true when OK ended it.
    bool runField(QDialog& dialog, QLabel* prompt, QLineEdit* entry);
    // The first file chosen, or nothing when cancelled.
    std::optional<QString> runFileDialog(QFileDialog& dialog);

    QList<QPointer<QDialog>> open_;
    int cancelCount_ = 0;
};
