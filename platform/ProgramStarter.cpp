#include "platform/ProgramStarter.h"

#include <QProcess>
#include <QStandardPaths>
#include <utility>

QStringList ProgramStarter::calculators()
{
    return {QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),
            QStringLiteral("mate-calc"),        QStringLiteral("galculator"),
            QStringLiteral("qalculate-gtk"),    QStringLiteral("xcalc")};
}

ProgramStarter::ProgramStarter() : programs_(calculators()) {}

ProgramStarter::ProgramStarter(QStringList programs, QStringList searchPaths)
    : programs_(std::move(programs)), searchPaths_(std::move(searchPaths))
{}

ProgramStarter::Result ProgramStarter::start() const
{
    Result result;
    for (const QString& program : programs_) {
        const QString path = QStandardPaths::findExecutable(program, searchPaths_);
        if (path.isEmpty())
            continue;
        result.program = program;
        result.path = path;
        // The full path goes straight to exec: no shell sees the name.
        if (QProcess::startDetached(path, {})) {
            result.status = Status::Started;
            result.message.clear();
            return result;
        }
        // A broken installation of one calculator should not hide the next.
        result.status = Status::FailedToStart;
        result.message = tr("Не удалось запустить калькулятор.");
    }
    // The package only suggests a calculator: say which packages bring one.
    if (result.status == Status::NotFound)
        result.message =
            tr("Калькулятор не найден. Установите, например, пакет galculator или kcalc.");
    return result;
}
