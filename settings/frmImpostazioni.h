#pragma once
// "Impostazioni": the player's choices in a window of the game's own look, opened from the
// bank and from the table. Every change takes effect and is saved as it is made; a server
// address is taken once it is one the requests can use. A new language holds for the windows
// opened after it.

#include <QDialog>

class ImpostazioniGioco;
class PulsanteColorato;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSlider;

class frmImpostazioni : public QDialog {
    Q_OBJECT
  public:
    static constexpr QSize Dimensione{460, 705};

    frmImpostazioni(ImpostazioniGioco& impostazioni, QWidget* genitore = nullptr);

    QCheckBox* chkSuoni = nullptr;
    QSlider* Volume = nullptr;
    QLabel* labVolume = nullptr;
    QButtonGroup* Velocita = nullptr; // ids: Normale, Veloce, Rapida
    QCheckBox* chkPausa = nullptr;
    QCheckBox* chkNotizie = nullptr;
    QComboBox* cmbLingua = nullptr; // items: Automatica, Italiano, English
    QLabel* labLingua = nullptr;    // shown once the language is changed
    QCheckBox* chkSchermoIntero = nullptr;
    QComboBox* cmbDimensione = nullptr; // in the order of ::Dimensione
    QLineEdit* txtClassifica = nullptr;
    QLineEdit* txtNotifiche = nullptr;
    QLabel* labErrore = nullptr;
    PulsanteColorato* Chiudi = nullptr;

  protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

  private:
    void Mostra();
    void ServerScritto(QLineEdit* casella);

    ImpostazioniGioco& imp;
    QPoint ancora;
    bool sposta = false;
    bool classificaValida = true;
    bool notificheValida = true;
};
