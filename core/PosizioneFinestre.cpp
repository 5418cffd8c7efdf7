/*
 * Window places are kept as text in section WINDOWS. LeggiPosizione and TestoPosizione convert
 * between that text and PosizioneSalvata, and PosizioneSicura fits a saved rectangle to the
 * screens there are now. RipristinaFinestra reads, parses, gathers the screens' free areas with
 * the primary first, fits and applies. RicordaFinestra takes the normal geometry of a maximised
 * window, so its unmaximised size survives.
 */
#include "core/PosizioneFinestre.h"

#include "core/Impostazioni.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStringList>
#include <QWidget>
#include <algorithm>
#include <cstdlib>

namespace {
const QString Sezione = QStringLiteral("WINDOWS");

int Area(const QRect& r) {
    return r.isEmpty() ? 0 : r.width() * r.height();
}
} // namespace

std::optional<PosizioneSalvata> LeggiPosizione(const QString& testo) {
    const QStringList parti = testo.split(QLatin1Char(','));
    // Four numbers, or four and a fifth part; "10,20,300" is rejected here, and "1,2,3,4,min"
    // below.
    if (parti.size() != 4 && parti.size() != 5)
        return std::nullopt;
    int n[4]{};
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        n[i] = parti[i].trimmed().toInt(&ok);
        // Each number must parse and lie within ±100000, and width and height must be positive, so
        // a damaged value gives no position at all.
        if (!ok || std::abs(n[i]) > 100000)
            return std::nullopt;
    }
    if (n[2] <= 0 || n[3] <= 0)
        return std::nullopt;
    PosizioneSalvata p;
    p.Rettangolo = QRect(n[0], n[1], n[2], n[3]);
    if (parti.size() == 5) {
        if (parti[4].trimmed() != QLatin1String("max"))
            return std::nullopt;
        p.Ingrandita = true;
    }
    return p;
}

QString TestoPosizione(const PosizioneSalvata& p) {
    const QRect& r = p.Rettangolo;
    QString t = QStringLiteral("%1,%2,%3,%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    if (p.Ingrandita)
        t += QStringLiteral(",max");
    return t;
}

QRect PosizioneSicura(const QRect& salvata, const QList<QRect>& aree, QSize minima) {
    if (aree.isEmpty())
        return salvata;
    // The screen that holds most of the window; a window on no screen goes to the primary.
    const QRect* scelta = nullptr;
    // migliore starts at 0, so a screen wins only with some overlap; on a tie the earlier screen
    // is kept, the primary first.
    int migliore = 0;
    for (const QRect& a : aree) {
        const int comune = Area(a.intersected(salvata));
        if (comune > migliore) {
            migliore = comune;
            scelta = &a;
        }
    }
    const bool persa = scelta == nullptr;
    const QRect area = persa ? aree.front() : *scelta;
    // Grown to minima, then shrunk to the area, so the area wins when both cannot hold: minima
    // 800x600 on an area of 1024x500 gives a height of 500.
    const QSize dimensione = salvata.size().expandedTo(minima).boundedTo(area.size());
    QRect r(salvata.topLeft(), dimensione);
    if (persa)
        r.moveCenter(area.center());
    // Clamped so the whole rectangle lies in the area; right() is left + width - 1, hence the + 1.
    // Example: area 0..1919, width 800, left 1500 moves to 1120.
    r.moveLeft(std::clamp(r.left(), area.left(), area.right() - r.width() + 1));
    r.moveTop(std::clamp(r.top(), area.top(), area.bottom() - r.height() + 1));
    return r;
}

bool RipristinaFinestra(QWidget* w, const QString& chiave) {
    const auto salvata = LeggiPosizione(LeggiImpostazione(Sezione, chiave, QString()));
    if (!salvata)
        return false;
    QList<QRect> aree;
    // The primary screen goes first because PosizioneSicura centres a window that is on no screen
    // on aree.front().
    if (QScreen* primario = QGuiApplication::primaryScreen())
        aree << primario->availableGeometry();
    for (QScreen* s : QGuiApplication::screens()) {
        if (s != QGuiApplication::primaryScreen())
            aree << s->availableGeometry();
    }
    // A window of fixed size keeps its own; only its place is the saved one.
    const bool fissa = w->minimumSize() == w->maximumSize();
    QRect voluta = salvata->Rettangolo;
    // A fixed-size window is fitted at its current size, not the saved one.
    if (fissa)
        voluta.setSize(w->size());
    const QRect r = PosizioneSicura(voluta, aree, w->minimumSize());
    if (fissa)
        w->move(r.topLeft());
    else
        w->setGeometry(r);
    if (salvata->Ingrandita && !fissa)
        w->setWindowState(w->windowState() | Qt::WindowMaximized);
    return true;
}

void RicordaFinestra(const QWidget* w, const QString& chiave) {
    PosizioneSalvata p;
    // normalGeometry is the place the window returns to when unmaximised, so that is what is kept;
    // ",max" is written for maximised only, not for full screen.
    const bool piena = w->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
    p.Rettangolo = piena ? w->normalGeometry() : w->geometry();
    p.Ingrandita = w->windowState().testFlag(Qt::WindowMaximized);
    // An empty rectangle is not written; LeggiPosizione would reject it anyway.
    if (p.Rettangolo.isEmpty())
        return;
    ScriviImpostazione(Sezione, chiave, TestoPosizione(p));
}
