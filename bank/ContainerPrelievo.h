#pragma once
// The withdrawal panel that opens over the bank's counter: the money to take to the table
// (Prelievi), the maximum bet of the match (LPuntataMax), and the plaques Command1 (confirm)
// and Command3 (cancel), which Enter and Escape press. Choosing an amount sets the panel's
// Prelievo or PuntataMassima.

#include <QWidget>
#include <cstdint>

class QComboBox;
class PulsanteBanca;

class ContainerPrelievo : public QWidget {
    Q_OBJECT
  public:
    explicit ContainerPrelievo(QWidget* genitore);

    QComboBox* Prelievi = nullptr;
    QComboBox* LPuntataMax = nullptr;
    PulsanteBanca* Command1 = nullptr;
    PulsanteBanca* Command3 = nullptr;
    // The amounts chosen now.
    int32_t Prelievo = 0;
    int32_t PuntataMassima = 0;

    // The five withdrawals, as the bank adds them when it loads.
    void RiempiPrelievi();
    // Selects the first withdrawal (500) and chooses it, whatever was selected before.
    void ScegliPrimoPrelievo();
    // An item of Prelievi chosen: Prelievo, and the maximum bets it allows, the largest
    // chosen.
    void Prelievi_Click(int indice);
    // An item of LPuntataMax chosen: PuntataMassima.
    void LPuntataMax_Click(int indice);

  signals:
    // The mouse moved over the panel's background.
    void SopraSfondo();

  protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    // Enter presses Command1, Escape Command3.
    void keyPressEvent(QKeyEvent* e) override;
};

// An amount as the bank's choice lists show it: "€ " and "###,###".
QString VoceImporto(int32_t importo);
