#pragma once

// The interface is Russian whatever LANG says, Qt's own dialogs included: the
// file dialog's sizes, dates and column names follow the default locale.
void UseRussianLocale();
