#pragma once
// The pictures of the bank window, painted by our own code once, when the bank first opens:
// a banker's counter of dark wood and green leather with a ledger card, brass-edged
// plaques for the commands and the two panels that open over the counter's lower part.

#include <QImage>
#include <QRect>
#include <QSize>
#include <array>

namespace Banca {

inline constexpr QSize Dimensione{800, 600};
// The panels open at the left edge, 2850 twips (190 pixels) from the top.
inline constexpr QPoint AngoloPannelli{0, 190};
inline constexpr QSize DimensionePannelli{800, 410};
inline constexpr QSize DimensionePulsante{250, 52};

// Where the controls lie, in window pixels (panel controls in panel pixels).
// The three values on the card's left start on one line, just right of the widest caption
// ("Tempo di gioco").
inline constexpr QRect RettCognome{136, 95, 224, 24};
inline constexpr QRect RettNome{136, 126, 224, 24};
inline constexpr QRect RettTempo{136, 155, 226, 24};
inline constexpr QRect RettSaldo{470, 90, 250, 36};
inline constexpr QRect RettCreazione{520, 128, 200, 22};
inline constexpr QRect RettUltimo{520, 154, 200, 22};
inline constexpr QRect RettConto{30, 232, 410, 340};
inline constexpr QRect RettAbout{764, 21, 21, 21};
inline constexpr QRect RettImpostazioni{740, 21, 21, 21};
inline constexpr QRect RettStatistiche{716, 21, 21, 21};
inline constexpr int PulsantiX = 510;
inline constexpr std::array<int, 5> PulsantiY{232, 302, 372, 442, 512};
// Keypad panel.
inline constexpr int CelleX = 274, CelleY = 66, CellaLato = 44, CellaPasso = 52;
inline constexpr QSize DimensioneTasto{64, 46};
inline constexpr int TastiX = 292, TastiY = 130, TastoPassoX = 76, TastoPassoY = 56;
inline constexpr QRect RettNonChiedere{250, 356, 320, 24};
// Withdrawal panel.
inline constexpr QRect RettPrelievi{400, 112, 210, 30};
inline constexpr QRect RettPuntataMax{400, 176, 210, 30};
inline constexpr QPoint PosConferma{142, 290};
inline constexpr QPoint PosAnnulla{408, 290};

} // namespace Banca

// Sizes are in the game's pixels; each picture holds Scala x Scala pixels for each of them.
struct ArtworkBanca {
    int Scala = 1;
    QImage Sfondo; // 800 x 600, the counter with the ledger card and the list's frame
    // 250 x 52 plaques: 0 Nuova partita, 1 Nuovo conto, 2 Elimina conto, 3 Classifica,
    // 4 Esci, 5 Annulla, 6 Conferma, 7 Salva conto.
    std::array<QImage, 8> pButtonOff;
    std::array<QImage, 8> pButtonOn;
    std::array<QImage, 8> Disabilitato; // greyed plaques of the buttons that may be disabled
    QImage pNuovoDisabled;              // = Disabilitato[1]
    QImage pSalvaDisabled;              // = Disabilitato[7]
    QImage pictAbout;                   // 21 x 21, highlight under "Informazioni"
    QImage pictImpostazioni;            // 21 x 21, highlight under "Impostazioni"
    QImage pictStatistiche;             // 21 x 21, highlight under "Statistiche"
};

// Built on first use and kept for the life of the program, at the scale of the densest
// screen. Needs a QGuiApplication (fonts).
const ArtworkBanca& DisegniBanca();
// The same at a given scale (1 to 4).
const ArtworkBanca& DisegniBanca(int scala);
// The two panels' pictures (800 x 410), painted at the screen's scale when a panel first
// opens: start-up does without them.
const QImage& SfondoCodice();
const QImage& SfondoPrelievo();
