#pragma once

class QCoreApplication;

// Loads Qt's own Russian translation (qtbase_ru.qm from Qt's translations folder) into the
// application, so that standard buttons and dialogs read "Да", "Нет", "Отмена", and the
// program's catalogue of what that one leaves in English (qtbase_extra_ru: the size and type
// columns of Qt's file dialog); the Russian interface only, the English one leaves Qt's texts
// as they are. The translators are owned by the application. Returns false, leaving English
// texts, when either cannot be loaded.
bool installQtTranslation(QCoreApplication& app);
