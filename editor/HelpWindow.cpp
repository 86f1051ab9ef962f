#include "editor/HelpWindow.h"

#include "language/Catalogue.h"

#include <QApplication>
#include <QFile>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

HelpWindow::HelpWindow(QWidget* owner)
    : CompanionWindow(QStringLiteral("HelpWindow"), QSize(600, 520), owner),
      browser_(new QTextBrowser(this))
{
    setWindowTitle(tr("Справка: Редактор статистики Kronlog"));
    // Reading text: the desktop's font, not the main window's compact one.
    setFont(QApplication::font());
    browser_->setObjectName(QStringLiteral("HelpBrowser"));
    browser_->setAccessibleName(tr("Текст справки"));
    browser_->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
}

QString HelpWindow::topicResource(int context)
{
    // Each topic is written in both languages: topic17.html in Russian, topic17_en.html.
    const QString suffix =
        Catalogue::current() == Language::English ? QStringLiteral("_en") : QString();
    const QString path = QStringLiteral(":/editor/help/topic%1%2.html").arg(context).arg(suffix);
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
