// Writes the application icon as PNG files for the desktop's icon theme:
// disegna_icona DIR SIZE... writes DIR/SIZExSIZE.png for each size.

#include "app/Icona.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char* argv[]) {
    // No window is ever shown: the offscreen platform works without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "uso: disegna_icona CARTELLA LATO...\n");
        return 2;
    }
    const QDir cartella(QString::fromLocal8Bit(argv[1]));
    if (!cartella.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "impossibile creare %s\n", argv[1]);
        return 1;
    }
    for (int i = 2; i < argc; ++i) {
        bool ok = false;
        const int lato = QString::fromLocal8Bit(argv[i]).toInt(&ok);
        if (!ok || lato < 8 || lato > 1024) {
            std::fprintf(stderr, "lato non valido: %s\n", argv[i]);
            return 2;
        }
        const QString file = cartella.filePath(QStringLiteral("%1x%1.png").arg(lato));
        if (!DisegnaIcona(lato).save(file, "PNG")) {
            std::fprintf(stderr, "impossibile scrivere %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
