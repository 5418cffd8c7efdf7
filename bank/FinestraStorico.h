#pragma once
// The history of an account: its matches (date, length, result), newest first; for the
// match chosen, its hands; for the hand chosen, the lines the table's log wrote for it and
// the player's own cards. A hand is copied as text with its button or Ctrl+C.

#include "bank/FinestraCuoio.h"
#include "core/DatiConto.h"
#include "history/ArchivioStorico.h"

#include <vector>

class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

class FinestraStorico : public FinestraCuoio {
    Q_OBJECT
  public:
    FinestraStorico(const ArchivioStorico& archivio, const DatiConto& conto,
                    QWidget* genitore = nullptr);

    QTreeWidget* Partite = nullptr;
    QListWidget* Mani = nullptr;
    QPlainTextEdit* Righe = nullptr;
    QPushButton* Copia = nullptr;
    QPushButton* Chiudi = nullptr;

    // The hand shown, as it goes to the clipboard; empty when none is.
    QString TestoManoScelta() const;
    void CopiaMano();

  protected:
    bool eventFilter(QObject* oggetto, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void MostraPartita();
    void MostraMano();

    const ArchivioStorico& archivio;
    std::vector<PartitaStorica> partite; // newest first, as listed
    std::vector<ManoStorica> mani;       // of the match shown
};
