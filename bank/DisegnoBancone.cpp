#include "bank/ArtworkBanca.h"
#include "bank/DisegniBanca.h"
#include "core/Formato.h"
#include "core/TestoAdattato.h"

#include <QCoreApplication>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

// The counter seen from the customer's side: a dark walnut frame and header with a brass
// name plate, a green leather top, the ledger card with the account's details, the recess
// of the account list and the slot of the command plaques.

namespace DisegnoBanca {

namespace {

constexpr int Larghezza = Banca::Dimensione.width();
constexpr int Altezza = Banca::Dimensione.height();
constexpr int Cornice = 8;
constexpr int FineTestata = 74;

// Rounds a positive channel and holds it in range; a plain conversion, as the call to the
// library's rounding would cost more than the rest of the pixel.
int Limita(double v) {
    return std::clamp(static_cast<int>(v + 0.5), 0, 255);
}

// Walnut: dark brown with slow wavy grain running across; leather: deep green, mottled.
// Each wave is sin(a + b) with a fixed by the row and b by the column, taken apart as
// sin a cos b + cos a sin b so that the sines are worked out once per row and column.
void Superfici(QImage& img, int scala) {
    Rumore fine(1907u);
    const int larghezza = Larghezza * scala;
    std::vector<double> senoX(larghezza), cosenoX(larghezza), grana(larghezza), granaCos(larghezza),
        bordoX(larghezza);
    for (int px = 0; px < larghezza; ++px) {
        const double x = Logico(px, scala);
        const double fase = std::sin(x * 0.013) * 3.0 + std::sin(x * 0.0041) * 2.0;
        senoX[px] = std::sin(fase);
        cosenoX[px] = std::cos(fase);
        grana[px] = std::sin(x * 0.09);
        granaCos[px] = std::cos(x * 0.09);
        const double dx = (x - 400.0) / 520.0;
        bordoX[px] = dx * dx;
    }
    for (int py = 0; py < Altezza * scala; ++py) {
        auto* riga = reinterpret_cast<QRgb*>(img.scanLine(py));
        const double y = Logico(py, scala);
        if (py / scala < FineTestata) {
            const double sy = std::sin(y * 0.32), cy = std::cos(y * 0.32);
            const double ombra = 1.0 - 0.25 * (y / static_cast<double>(FineTestata));
            for (int x = 0; x < larghezza; ++x) {
                const double onda = sy * cosenoX[x] + cy * senoX[x];
                const double luce = ombra + 0.13 * onda + 0.05 * fine.Prossimo();
                riga[x] = qRgb(Limita(92 * luce), Limita(50 * luce), Limita(22 * luce));
            }
            continue;
        }
        const double dy = (y - 330.0) / 420.0;
        const double fase = std::sin(y * 0.07) * 2.0;
        const double sf = std::sin(fase), cf = std::cos(fase);
        for (int x = 0; x < larghezza; ++x) {
            const double bordo = std::min(1.0, std::sqrt(bordoX[x] + dy * dy));
            const double onda = grana[x] * cf + granaCos[x] * sf;
            const double luce =
                (1.0 - 0.45 * bordo * bordo) * (1.0 + 0.06 * fine.Prossimo() + 0.03 * onda);
            riga[x] = qRgb(Limita(30 * luce), Limita(88 * luce), Limita(56 * luce));
        }
    }
}

// The frame: dark wood rounded at the top, lit from above, and a brass line inside it.
void Binario(QImage& img, int scala) {
    const QColor anelli[Cornice] = {QColor(30, 14, 5),   QColor(66, 32, 12),  QColor(104, 56, 24),
                                    QColor(130, 74, 34), QColor(120, 66, 30), QColor(90, 48, 20),
                                    QColor(60, 30, 12),  QColor(206, 166, 84)};
    Rumore r(77u);
    const int larghezza = Larghezza * scala;
    const int altezza = Altezza * scala;
    const int cornice = Cornice * scala;
    for (int y = 0; y < altezza; ++y) {
        auto* riga = reinterpret_cast<QRgb*>(img.scanLine(y));
        const bool bordo = y < cornice || y >= altezza - cornice;
        for (int x = 0; x < larghezza; ++x) {
            // Inside the frame only the two side strips of each row belong to it.
            if (!bordo && x == cornice)
                x = larghezza - cornice;
            // The ring of the frame, in game pixels from the edge.
            const int d = std::min({x, y, larghezza - 1 - x, altezza - 1 - y}) / scala;
            if (d >= Cornice)
                continue;
            const bool orizzontale = std::min(y, altezza - 1 - y) / scala == d;
            const double lungo = Logico(orizzontale ? x : y, scala);
            const double venatura =
                d == Cornice - 1
                    ? 1.0
                    : 1.0 + 0.1 * std::sin(lungo * 0.05 + d * 1.3) + 0.05 * r.Prossimo();
            const QColor c = anelli[d];
            riga[x] = qRgb(Limita(c.red() * venatura), Limita(c.green() * venatura),
                           Limita(c.blue() * venatura));
        }
    }
}

void TestoInciso(QPainter& p, const QRectF& r, int allineamento, const QString& testo,
                 const QColor& colore) {
    p.setPen(QColor(0, 0, 0, 110));
    p.drawText(r.translated(0, 1.2), allineamento, testo);
    p.setPen(colore);
    p.drawText(r, allineamento, testo);
}

// The brass name plate in the middle of the header, screwed at both ends.
void Targa(QPainter& p) {
    const QRectF targa(232, 14, 336, 50);
    p.drawImage(QPointF(targa.left() - 14, targa.top() - 10),
                Ombra(
                    QSize(364, 78),
                    [&] {
                        QPainterPath f;
                        f.addRoundedRect(QRectF(14, 14, targa.width(), targa.height()), 9, 9);
                        return f;
                    }(),
                    8, 170, ScalaDi(p)));
    QLinearGradient ottone(targa.topLeft(), targa.bottomLeft());
    ottone.setColorAt(0.0, QColor(246, 218, 140));
    ottone.setColorAt(0.45, QColor(212, 170, 86));
    ottone.setColorAt(1.0, QColor(150, 108, 40));
    p.setPen(QPen(QColor(96, 66, 20), 1.2));
    p.setBrush(ottone);
    p.drawRoundedRect(targa, 9, 9);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 244, 200, 150), 1.0));
    p.drawRoundedRect(targa.adjusted(3, 3, -3, -3), 6, 6);
    for (const QPointF vite : {QPointF(targa.left() + 14, targa.center().y()),
                               QPointF(targa.right() - 14, targa.center().y())}) {
        QRadialGradient g(vite - QPointF(1, 1), 5);
        g.setColorAt(0, QColor(255, 236, 170));
        g.setColorAt(1, QColor(120, 86, 30));
        p.setPen(QPen(QColor(80, 56, 18), 0.8));
        p.setBrush(g);
        p.drawEllipse(vite, 4.2, 4.2);
        p.drawLine(vite - QPointF(2.6, 2.6), vite + QPointF(2.6, 2.6));
    }
    QFont titolo = Carattere(26, true, true);
    titolo.setLetterSpacing(QFont::AbsoluteSpacing, 6);
    p.setFont(titolo);
    const QColor incisione(70, 44, 12);
    p.setPen(QColor(255, 246, 210, 160));
    p.drawText(QRectF(targa.left(), targa.top() + 3.8, targa.width(), 30), Qt::AlignCenter,
               QStringLiteral("QUADRIVO"));
    p.setPen(incisione);
    p.drawText(QRectF(targa.left(), targa.top() + 3, targa.width(), 30), Qt::AlignCenter,
               QStringLiteral("QUADRIVO"));
    QFont sotto = Carattere(11, true);
    sotto.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    p.setFont(sotto);
    p.drawText(QRectF(targa.left(), targa.top() + 31, targa.width(), 14), Qt::AlignCenter,
               QCoreApplication::translate("Banca", "BANCA DEI GIOCATORI"));
}

// The four suits in brass at the two sides of the plate.
void Semi(QPainter& p) {
    auto cuore = [](QRectF b) {
        QPainterPath f;
        const qreal w = b.width(), h = b.height();
        f.moveTo(b.left() + w / 2, b.bottom());
        f.cubicTo(b.left() - w * 0.1, b.top() + h * 0.55, b.left() + w * 0.05, b.top() - h * 0.1,
                  b.left() + w / 2, b.top() + h * 0.25);
        f.cubicTo(b.right() - w * 0.05, b.top() - h * 0.1, b.right() + w * 0.1, b.top() + h * 0.55,
                  b.left() + w / 2, b.bottom());
        return f;
    };
    auto quadri = [](QRectF b) {
        QPainterPath f;
        f.moveTo(b.center().x(), b.top());
        f.lineTo(b.right(), b.center().y());
        f.lineTo(b.center().x(), b.bottom());
        f.lineTo(b.left(), b.center().y());
        f.closeSubpath();
        return f;
    };
    auto fiori = [](QRectF b) {
        QPainterPath f;
        const qreal r = b.width() * 0.24;
        f.addEllipse(QPointF(b.center().x(), b.top() + r), r, r);
        f.addEllipse(QPointF(b.left() + r, b.top() + b.height() * 0.55), r, r);
        f.addEllipse(QPointF(b.right() - r, b.top() + b.height() * 0.55), r, r);
        f.addRect(QRectF(b.center().x() - r * 0.3, b.top() + r, r * 0.6, b.height() - r));
        return f.simplified();
    };
    auto picche = [&](QRectF b) {
        QPainterPath f = cuore(b.adjusted(0, 0, 0, -b.height() * 0.2));
        QTransform capovolgi;
        capovolgi.translate(0, b.top() * 2 + b.height() * 0.8);
        capovolgi.scale(1, -1);
        f = capovolgi.map(f);
        f.addRect(QRectF(b.center().x() - b.width() * 0.08, b.top() + b.height() * 0.5,
                         b.width() * 0.16, b.height() * 0.5));
        return f.simplified();
    };
    const QPainterPath forme[4] = {cuore(QRectF(0, 0, 16, 16)), quadri(QRectF(0, 0, 16, 18)),
                                   fiori(QRectF(0, 0, 16, 17)), picche(QRectF(0, 0, 16, 18))};
    const qreal xs[4] = {160, 192, 592, 624};
    for (int i = 0; i < 4; ++i) {
        const QPainterPath f = forme[i].translated(xs[i], 30);
        p.fillPath(f.translated(0, 1.2), QColor(0, 0, 0, 120));
        p.fillPath(f, QColor(214, 176, 94, 200));
    }
}

// The round "Informazioni", "Impostazioni" and "Statistiche" buttons sit in the top right corner,
// as on the table.
void Testata(QPainter& p) {
    // The brass strip where the header meets the leather, and the leather's shade under it.
    QLinearGradient ombra(0, FineTestata, 0, FineTestata + 14);
    ombra.setColorAt(0, QColor(0, 0, 0, 120));
    ombra.setColorAt(1, QColor(0, 0, 0, 0));
    p.fillRect(QRectF(Cornice, FineTestata, Larghezza - 2 * Cornice, 14), ombra);
    p.fillRect(QRectF(Cornice, FineTestata - 3, Larghezza - 2 * Cornice, 3), Ottone);
    p.fillRect(QRectF(Cornice, FineTestata - 3, Larghezza - 2 * Cornice, 1), QColor(255, 240, 190));
    Targa(p);
    Semi(p);
    DisegnaBottoneAbout(p, QPointF(Banca::RettAbout.x() + 10.5, Banca::RettAbout.y() + 10.5),
                        false);
    DisegnaBottoneImpostazioni(
        p, QPointF(Banca::RettImpostazioni.x() + 10.5, Banca::RettImpostazioni.y() + 10.5), false);
    DisegnaBottoneStatistiche(
        p, QPointF(Banca::RettStatistiche.x() + 10.5, Banca::RettStatistiche.y() + 10.5), false);
}

// The ledger card: cream paper on the leather, with ruled lines and printed captions.
void Libretto(QPainter& p) {
    const QRectF carta(20, 84, 760, 100);
    QPainterPath forma;
    forma.addRoundedRect(QRectF(16, 18, carta.width(), carta.height()), 4, 4);
    p.drawImage(
        QPointF(carta.left() - 16, carta.top() - 14),
        Ombra(QSize(static_cast<int>(carta.width()) + 32, static_cast<int>(carta.height()) + 36),
              forma, 10, 190, ScalaDi(p)));
    QLinearGradient foglio(carta.topLeft(), carta.bottomRight());
    foglio.setColorAt(0, QColor(250, 244, 226));
    foglio.setColorAt(1, QColor(236, 224, 196));
    p.setPen(QPen(QColor(160, 130, 80), 1.0));
    p.setBrush(foglio);
    p.drawRoundedRect(carta, 4, 4);
    // Ruled lines under the fields, the red margin, and the divider between the columns.
    p.setPen(QPen(QColor(120, 140, 190, 110), 1.0));
    for (const QRect& r : {Banca::RettCognome, Banca::RettNome, Banca::RettTempo})
        p.drawLine(QPointF(r.left(), r.bottom() + 1.5), QPointF(r.right(), r.bottom() + 1.5));
    for (const QRect& r : {Banca::RettCreazione, Banca::RettUltimo})
        p.drawLine(QPointF(r.left(), r.bottom() + 1.5), QPointF(r.right(), r.bottom() + 1.5));
    p.setPen(QPen(QColor(200, 70, 60, 120), 1.0));
    p.drawLine(QPointF(carta.left() + 10, carta.top() + 4),
               QPointF(carta.left() + 10, carta.bottom() - 4));
    p.setPen(QPen(QColor(160, 130, 80, 140), 1.0, Qt::DotLine));
    p.drawLine(QPointF(384, carta.top() + 10), QPointF(384, carta.bottom() - 10));

    // Each caption sits on the line of text of its value.
    p.setFont(Carattere(12, true));
    p.setPen(Seppia);
    const auto didascalia = [&](int x, const QRect& campo, const QFont& valore, bool casella,
                                const QString& testo) {
        // Up to the field, whatever the language's word for it.
        p.setFont(CarattereAdattato(Carattere(12, true), campo.left() - x - 6, testo));
        p.drawText(QPointF(x, LineaDiBase(campo, valore, casella)), testo);
    };
    didascalia(40, Banca::RettCognome, CarattereNomi(), true,
               QCoreApplication::translate("Banca", "Cognome"));
    didascalia(40, Banca::RettNome, CarattereNomi(), true,
               QCoreApplication::translate("Banca", "Nome"));
    didascalia(40, Banca::RettTempo, CarattereDate(), false,
               QCoreApplication::translate("Banca", "Tempo di gioco"));
    didascalia(400, Banca::RettCreazione, CarattereDate(), false,
               QCoreApplication::translate("Banca", "Conto aperto il"));
    didascalia(400, Banca::RettUltimo, CarattereDate(), false,
               QCoreApplication::translate("Banca", "Ultima partita"));
    const int lineaSaldo = LineaDiBase(Banca::RettSaldo, CarattereSaldo(), false);
    const QString saldo = QCoreApplication::translate("Banca", "Saldo");
    p.setFont(CarattereAdattato(Carattere(15, true), Banca::RettSaldo.left() - 406, saldo));
    p.drawText(QPointF(400, lineaSaldo), saldo);
    p.setFont(Carattere(24, true, true));
    p.setPen(Inchiostro);
    if (EuroDopoIlSaldo())
        p.drawText(QPointF(Banca::RettSaldo.right() + 6, lineaSaldo), QStringLiteral("€"));
}

// A recess in the leather with a brass edge.
void Incavo(QPainter& p, const QRectF& r, qreal raggio) {
    QPainterPath f;
    f.addRoundedRect(r, raggio, raggio);
    p.fillPath(f, QColor(0, 0, 0, 70));
    p.setPen(QPen(QColor(0, 0, 0, 120), 2.0));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(1, 1, -1, -1), raggio, raggio);
    p.setPen(QPen(QColor(214, 176, 94, 150), 1.0));
    p.drawRoundedRect(r.adjusted(-0.5, -0.5, 0.5, 0.5), raggio, raggio);
}

void Sezioni(QPainter& p) {
    QFont f = Carattere(13, true);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    p.setFont(f);
    const QRect lista = Banca::RettConto;
    TestoInciso(p, QRectF(lista.left(), 200, 300, 24), Qt::AlignLeft | Qt::AlignVCenter,
                QCoreApplication::translate("Banca", "CONTI"), QColor(226, 204, 150));
    Incavo(p, QRectF(lista.adjusted(-6, -6, 6, 6)), 8);
    TestoInciso(p, QRectF(Banca::PulsantiX, 200, 300, 24), Qt::AlignLeft | Qt::AlignVCenter,
                QCoreApplication::translate("Banca", "OPERAZIONI"), QColor(226, 204, 150));
    Incavo(
        p,
        QRectF(Banca::PulsantiX - 10, Banca::PulsantiY[0] - 10,
               Banca::DimensionePulsante.width() + 20,
               Banca::PulsantiY[4] - Banca::PulsantiY[0] + Banca::DimensionePulsante.height() + 20),
        12);
    // A thin brass rule under the two captions.
    p.setPen(QPen(QColor(214, 176, 94, 90), 1.0));
    p.drawLine(QPointF(lista.left() + 60, 212.5), QPointF(lista.right() + 6, 212.5));
    p.drawLine(QPointF(Banca::PulsantiX + 112, 212.5), QPointF(Banca::PulsantiX + 260, 212.5));
}

} // namespace

QImage DisegnaBancone(int scala) {
    QImage img = Immagine(Banca::Dimensione, QImage::Format_RGB32, scala);
    Superfici(img, scala);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        Testata(p);
        Libretto(p);
        Sezioni(p);
    }
    Binario(img, scala);
    return img;
}

bool EuroDopoIlSaldo() {
    return !QCoreApplication::translate("Banca", "%1 €").startsWith(QStringLiteral("€"));
}

QString TestoSaldo(int64_t saldo) {
    return EuroDopoIlSaldo()
               ? FormatoImporto(saldo)
               : QCoreApplication::translate("Banca", "%1 €").arg(FormatoImporto(saldo));
}

} // namespace DisegnoBanca
