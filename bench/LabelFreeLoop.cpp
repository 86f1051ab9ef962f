// The anchor: a Qt window that shows one QLabel, ended at the label's first paint.
#include "bench/FirstPaintReporter.h"

#include <QApplication>
#include <QLabel>

namespace {

void watchTheLabel()
{
    FirstPaintReporter::Install(
        [](const QWidget& widget) { return qobject_cast<const QLabel*>(&widget) != nullptr; });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchTheLabel)

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Ledgerix"));
    label.show();
    return QApplication::exec();
}
