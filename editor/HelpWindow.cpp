#include "editor/HelpWindow.h"

#include <QApplication>
#include <QFile>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

HelpWindow::HelpWindow(QWidget* owner)
    : CompanionWindow(QStringLiteral("HelpWindow"), QSize(600, 520), owner),
      browser_(new QTextBrowser(this))
{
    setWindowTitle(QStringLiteral("Справка: Редактор статистики Kronlog"));
    // Reading text: the desktop's font, not the main window's compact one.
    setFont(QApplication::font());
    browser_->setObjectName(QStringLiteral("HelpBrowser"));
    browser_->setAccessibleName(QStringLiteral("Текст справки"));
    browser_->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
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
    present();
    return true;
}

QString HelpWindow::topicText() const
{
    return browser_->toPlainText();
}
