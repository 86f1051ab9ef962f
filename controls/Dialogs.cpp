#include "controls/Dialogs.h"

Dialogs::~Dialogs() = default;

Dialogs::Button Dialogs::escapeButton(const QList<Button>& buttons)
{
    if (buttons.contains(Button::Cancel))
        return Button::Cancel;
    if (buttons.contains(Button::No))
        return Button::No;
    return Button::Ok;
}
