// Every test speaks the game's own language, whatever the machine's: Italian numbers and
// money ("1.250"), and no translation installed, so the texts are the code's own.

#include <QCoreApplication>
#include <QLocale>

namespace {
void Italiano() {
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
}
} // namespace

Q_COREAPP_STARTUP_FUNCTION(Italiano)
