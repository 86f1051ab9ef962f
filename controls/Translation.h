#pragma once

class QCoreApplication;
class QString;

// Loads Qt's own Russian translation (qtbase_ru.qm from Qt's translations folder) into the
// application, so that standard buttons and dialogs read "Да", "Нет", "Отмена", and the
// program's catalogue of what that one leaves in English (qtbase_extra_ru: the size and type
// columns of Qt's file dialog). The translators are owned by the application. Returns false,
// leaving English texts, when either cannot be loaded.
bool InstallQtTranslation(QCoreApplication& app);

// Installs the program's catalogue `name`, compiled from translations/<name>.ts at build
// time and embedded in the program; false when there is no such catalogue.
bool InstallCatalogue(QCoreApplication& app, const QString& name);
