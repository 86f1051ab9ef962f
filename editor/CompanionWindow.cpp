#include "editor/CompanionWindow.h"

#include "editor/UserSettings.h"

#include <QAbstractItemView>
#include <QAction>
#include <QGuiApplication>
#include <QHideEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>

using namespace Qt::StringLiterals;

namespace {

QScreen* screenAt(const QPoint& point, const QWidget* fallback)
{
    if (QScreen* screen = QGuiApplication::screenAt(point))
        return screen;
    if (fallback != nullptr && fallback->screen() != nullptr)
        return fallback->screen();
    return QGuiApplication::primaryScreen();
}

QMargins frameOf(const QWidget& window)
{
    const QRect inner = window.geometry();
    const QRect outer = window.frameGeometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

} // namespace

CompanionWindow::CompanionWindow(const QString& name, const QSize& preferred, QWidget* owner)
    : QDialog(owner), preferred_(preferred)
{
    setObjectName(name);
    setModal(false);
    // The owner's font and palette, as the windows of one program share them.
    setAttribute(Qt::WA_WindowPropagation);
    // Closing the main window ends the program whatever else is open.
    setAttribute(Qt::WA_QuitOnClose, false);
    // No help button in the title: F1 belongs to the main window.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);

    // Esc is the dialog's own; Ctrl+W and Ctrl+F4 close a window on every desktop.
    auto* closing = new QAction(this);
    closing->setObjectName(u"closeWindow"_s);
    closing->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_W), QKeySequence(Qt::CTRL | Qt::Key_F4)});
    closing->setShortcutContext(Qt::WindowShortcut);
    connect(closing, &QAction::triggered, this, &QWidget::close);
    addAction(closing);
}

void CompanionWindow::present()
{
    show();
    raise();
    activateWindow();
}

void CompanionWindow::setVisible(bool visible)
{
    // Placed before it is first mapped, so that it never shows where it would not stay.
    if (visible && !placed_) {
        placed_ = true;
        for (QAbstractItemView* view : findChildren<QAbstractItemView*>())
            view->setTabKeyNavigation(false);
        place();
    }
    QDialog::setVisible(visible);
}

QLabel* CompanionWindow::labelFor(const QString& caption, QWidget* control)
{
    auto* label = new QLabel(caption, control->parentWidget());
    label->setBuddy(control);
    QString name = caption;
    name.remove(QRegularExpression(u"&(?!&)"_s));
    control->setAccessibleName(name.endsWith(u':') ? name.chopped(1) : name);
    return label;
}

QRect CompanionWindow::fitted(const QRect& frame, const QRect& available)
{
    QRect fit(frame.topLeft(), frame.size().boundedTo(available.size()));
    if (fit.right() > available.right())
        fit.moveRight(available.right());
    if (fit.bottom() > available.bottom())
        fit.moveBottom(available.bottom());
    if (fit.left() < available.left())
        fit.moveLeft(available.left());
    if (fit.top() < available.top())
        fit.moveTop(available.top());
    return fit;
}

void CompanionWindow::place()
{
    ensurePolished();
    const QWidget* owner = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
    const QByteArray saved = UserSettings::open().value(settingsKey()).toByteArray();
    QRect wanted;
    if (!saved.isEmpty() && restoreGeometry(saved)) {
        wanted = geometry();
    } else {
        const QPoint centre = owner != nullptr
                                  ? owner->geometry().center()
                                  : screenAt(QPoint(), this)->availableGeometry().center();
        wanted = QRect(QPoint(), preferred_.expandedTo(minimumSizeHint()));
        wanted.moveCenter(centre);
    }
    // The title bar and the borders count too. Before the window manager has framed this
    // window, the owner's frame is the best guess of it.
    const QWidget* framed = owner != nullptr && frameGeometry() == geometry() ? owner : this;
    const QMargins frame = frameOf(*framed);
    const QRect available = screenAt(wanted.center(), owner)->availableGeometry();
    const QRect fit = fitted(wanted + frame, available) - frame;
    // A window smaller than its contents need would cut them; one off the screen cannot be
    // used at all: the layout gives way.
    if (layout() != nullptr)
        layout()->activate();
    const QSize least = minimumSize();
    if (least.width() > fit.width() || least.height() > fit.height())
        setMinimumSize(least.boundedTo(fit.size()));
    setGeometry(fit);
}

void CompanionWindow::hideEvent(QHideEvent* event)
{
    // Kept as the user leaves it; a hide by the desktop (minimising) is not a leave.
    if (!event->spontaneous())
        UserSettings::open().setValue(settingsKey(), saveGeometry());
    QDialog::hideEvent(event);
}

QString CompanionWindow::settingsKey() const
{
    return objectName() + u"/geometry"_s;
}
