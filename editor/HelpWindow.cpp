#include "editor/HelpWindow.h"

#include <QApplication>
#include <QFile>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

HelpWindow::HelpWindow(QWidget* owner)
    : QWidget(owner, Qt::Window), browser_(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Справка: Редактор статистики Kronlog"));
    // Closing the main window must still end the program while help is open.
    setAttribute(Qt::WA_QuitOnClose, false);
    // Reading text: the desktop's font, not the main window's compact one.
    setFont(QApplication::font());
    browser_->setObjectName(QStringLiteral("HelpBrowser"));
    browser_->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(600, 520);
}

QString HelpWindow::topicResource(int context)
{
    const QString path = QStringLiteral(":/editor/help/topic%1.html").arg(context);
    return QFile::exists(path) ? path : QString();
}

bool HelpWindow::showTopic(int context)
{
    const QString path = topicResource(context);
    if (path.isEmpty())
        return false;
    browser_->setSource(QUrl(QStringLiteral("qrc") + path));
    topic_ = context;
    show();
    raise();
    activateWindow();
    return true;
}

QString HelpWindow::topicText() const
{
    return browser_->toPlainText();
}
