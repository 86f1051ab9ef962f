#include "controls/Dialogs.h"

Dialogs::~Dialogs() = default;
