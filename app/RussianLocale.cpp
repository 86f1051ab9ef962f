#include "app/RussianLocale.h"

#include <QLocale>

void UseRussianLocale()
{
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
}
