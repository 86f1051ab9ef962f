#pragma once

#include <QFont>
#include <QStringList>

// Gives `font` the first of `families` that is installed, alone; when none is, all of them, for
// Qt to choose from as before. The font is the one the list would give, but Qt then looks up
// no fallbacks for the other families named, which the first text drawn would wait for.
void setInstalledFontFamily(QFont& font, const QStringList& families);
