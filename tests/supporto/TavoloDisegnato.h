#pragma once
// A table window in the draw with four hands dealt, and the pictures it must show drawn
// afresh from the table state, to compare the window's image with pixel for pixel.

#include "CarteDiProva.h"
#include "FinestraDiProva.h"
#include "table/Artwork.h"
#include "table/Disposizione.h"
#include "table/PittoreCarte.h"
#include "table/Trasferimento.h"

#include <QImage>
#include <QString>

// The top-left corner of the human's hand.
inline constexpr QPoint AngoloMano(PosizioneCarte[1].X, PosizioneCarte[1].Y);

// A point on the visible part of the card at position p (1..5) of the human's hand.
inline QPoint SuCarta(int p, QPoint dentro = QPoint(12, 60)) {
    return AngoloMano + QPoint((p - 1) * PassoCarte, 0) + dentro;
}

// The human's turn in the draw: "7c 8q 9f 10p Rc" face up, three hands face down, and the
// command lines the draw offers.
inline void PreparaCambio(frmMain& f) {
    Tavolo& t = f.T;
    ManoDiProva(t, 1, QStringLiteral("7c 8q 9f 10p Rc"));
    ManoDiProva(t, 2, QStringLiteral("Ac Aq Af Ap 7q"));
    ManoDiProva(t, 3, QStringLiteral("8c 8f 8p 9c 9q"));
    ManoDiProva(t, 4, QStringLiteral("Fc Fq Ff Dc Dq"));
    t.Fase = FaseCambio;
    t.CarteInGioco = true;
    t.CambioInCorso = true;
    t.Turno = 1;
    t.ToolVisibile = true;
    t.Comando[0] = {-12, false};
    t.Comando[1] = {13, false};
    t.Comando[2] = {0, false};
    f.Vista.Evento({.Tipo = TipoEvento::ComandiUmano});
    for (int posto = 1; posto <= 4; ++posto)
        f.Vista.DisegnaMano(posto);
}

// The window as a fresh table shows it: the picture, then every seat's hand.
inline QImage TavoloDaCapo(const Tavolo& t) {
    Superficie s(frmMain::Dimensione, Disegni().Scala);
    Trasferisci(s.Immagine, QPoint(0, 0), Disegni().Tavolo,
                QRect(QPoint(0, 0), frmMain::Dimensione), Raster::Copia);
    PittoreCarte pittore(Disegni(), s);
    for (int posto = 1; posto <= 4; ++posto)
        pittore.DisegnaMano(t, posto);
    return s.Immagine;
}

// The same while card n is held with its top-left corner at dove: the hand without it, and
// the card laid over the table through its mask.
inline QImage TavoloConCartaSollevata(const Tavolo& t, int n, QPoint dove) {
    Tavolo senza = t;
    senza.Carte[n].Stato = StatoNonDisegnata;
    QImage img = TavoloDaCapo(senza);
    Superficie s(QSize(1, 1), Disegni().Scala);
    PittoreCarte pittore(Disegni(), s);
    QImage carta = NuovaImmagine(QSize(LarghezzaCarta, AltezzaCarta), Disegni().Scala);
    pittore.DisegnaCarta(t.Carte[n], carta);
    Trasferisci(img, dove, Disegni().picMask, Raster::And);
    Trasferisci(img, dove, carta, Raster::Or);
    return img;
}

// Empty when the images are equal; otherwise where they first differ.
inline QString Differenza(const QImage& vista, const QImage& attesa) {
    if (vista.size() != attesa.size())
        return QStringLiteral("sizes differ");
    for (int y = 0; y < vista.height(); ++y)
        for (int x = 0; x < vista.width(); ++x)
            if (vista.pixel(x, y) != attesa.pixel(x, y))
                return QStringLiteral("first difference at %1,%2: %3 instead of %4")
                    .arg(x)
                    .arg(y)
                    .arg(vista.pixel(x, y), 8, 16)
                    .arg(attesa.pixel(x, y), 8, 16);
    return QString();
}
