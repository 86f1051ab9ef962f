#include "controls/InstalledFontFamily.h"

#include <QFontDatabase>

void setInstalledFontFamily(QFont& font, const QStringList& families)
{
    const QStringList installed = QFontDatabase::families();
    for (const QString& family : families) {
        if (installed.contains(family, Qt::CaseInsensitive)) {
            font.setFamilies({family});
            return;
        }
    }
    font.setFamilies(families);
}
