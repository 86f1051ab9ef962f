#pragma once

#include <QDialog>
#include <QRect>
#include <QSize>
#include <QString>

class QHideEvent;
class QLabel;

// A window of its own beside the main window, as a keyboard or screen-reader user needs it:
// a non-modal dialog, announced as a window and named by its title; Esc, Ctrl+W and Ctrl+F4
// close it; it is never larger than the available area of the screen it opens on. The first
// time it lies over its owner at its preferred size; after that it comes back where the user
// left it, as far as the screen allows, since its size and place are kept in the settings.
// Tab walks its controls in the order they were made and comes back to the first; a table
// leaves the Tab key to the window instead of walking its cells with it.
class CompanionWindow : public QDialog
{
    Q_OBJECT

public:
    // `name` is the window's object name and its key in the settings.
    CompanionWindow(const QString& name, const QSize& preferred, QWidget* owner);

    // Shows the window, or brings it forward when it is shown already.
    void present();

    void setVisible(bool visible) override;

    // A label for `control` that names it to a screen reader and whose underlined letter
    // (Alt and the letter) takes the focus to it.
    static QLabel* labelFor(const QString& caption, QWidget* control);

    // `frame` moved and shrunk as little as needed to lie wholly within `available`.
    static QRect fitted(const QRect& frame, const QRect& available);

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void place();
    QString settingsKey() const;

    QSize preferred_;
    bool placed_ = false;
};
