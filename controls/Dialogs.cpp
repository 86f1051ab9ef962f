#include "controls/Dialogs.h"

#include "controls/QtDialogs.h"

namespace {

Dialogs* installed = nullptr;

} // namespace

Dialogs::~Dialogs() = default;

Dialogs::Button Dialogs::escapeButton(const QList<Button>& buttons)
{
    if (buttons.contains(Button::Cancel))
        return Button::Cancel;
    if (buttons.contains(Button::No))
        return Button::No;
    return Button::Ok;
}

Dialogs& Dialogs::instance()
{
    if (installed)
        return *installed;
    static QtDialogs real;
    return real;
}

void Dialogs::install(Dialogs* dialogs)
{
    installed = dialogs;
}
