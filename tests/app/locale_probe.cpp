// Prints how Qt's system locale words a size and a date once the program's
// locale set-up has run, in a process of its own: Qt reads the system locale
// when the application object is made.
#include "app/RussianLocale.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <cstdio>

int main(int argc, char** argv)
{
    useRussianLocale();
    QCoreApplication app(argc, argv);
    const QLocale system = QLocale::system();
    const QString text = system.toString(QDate(2004, 3, 7), QLocale::ShortFormat) + u'\n' +
                         system.formattedDataSize(12810) + u'\n';
    std::fputs(text.toUtf8().constData(), stdout);
    return 0;
}
