#pragma once
// An account's statistics, opened from the bank: its figures on a ledger card, the chart of
// its balance after each match, and the way to the list of its matches.

#include "bank/FinestraCuoio.h"
#include "core/DatiConto.h"

#include <vector>

class ArchivioStorico;
class GraficoSaldo;
class QLabel;
class QPushButton;

class FinestraStatistiche : public FinestraCuoio {
    Q_OBJECT
  public:
    // Reads the account's figures from the archive at once; the archive outlives the window.
    FinestraStatistiche(const ArchivioStorico& archivio, const DatiConto& conto,
                        QWidget* genitore = nullptr);

    // The figures' values, in the order of ParoleStatistiche::Cifre.
    std::vector<QLabel*> Valori;
    GraficoSaldo* Grafico = nullptr;
    QPushButton* Storico = nullptr;
    QPushButton* Chiudi = nullptr;

    // Opens the history window over this one (the button, or Alt+S).
    void ApriStorico();

  private:
    const ArchivioStorico& archivio;
    DatiConto conto;
};
