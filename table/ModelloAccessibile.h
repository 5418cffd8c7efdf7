#pragma once
// What a screen reader may ask of the table, kept up to date by listening to the match's
// events: each seat's name, money and state, the human's five cards, the pot, the bet to
// match, the minimum opening and the command lines. Every painted thing that the reader
// can reach is one OggettoTavolo; the accessible interfaces read their words from here.
// It reads the table only for what is in sight (names, the human's cards, the lines).

#include "game/Eventi.h"

#include <QObject>
#include <QRect>
#include <QString>
#include <array>
#include <functional>
#include <vector>

struct Tavolo;

// One painted thing of the table as the accessibility tree sees it.
class OggettoTavolo : public QObject {
    Q_OBJECT
  public:
    enum Tipo { Posto, Mano, Carta, Piatto, Ultima, Apertura, Comando };
    OggettoTavolo(Tipo tipo, int indice, QObject* modello);

    const Tipo Genere;
    const int Indice; // seat 1..4, card 1..5, command line 0..2; 0 for the others
};

class ModelloAccessibile : public QObject, public AscoltatoreEventi {
    Q_OBJECT
  public:
    ModelloAccessibile(const Tavolo& t, QObject* genitore);

    void Evento(const EventoGioco& e) override;

    // The objects in the order the keyboard visits them: the cards, the command lines, the
    // pot, the bet to match, the minimum opening, the seats 1..4. The hand holds the cards.
    const std::vector<OggettoTavolo*>& Oggetti() const { return oggetti; }
    OggettoTavolo* Oggetto(OggettoTavolo::Tipo tipo, int indice = 0) const;

    // The words of an object: its name, and what a reader adds after it.
    QString Nome(const OggettoTavolo* o) const;
    QString Descrizione(const OggettoTavolo* o) const;
    // Whether it is on the table now (a card in hand, a line with an action, a seated
    // player), allowed (a line's action), marked for change (a card).
    bool Presente(const OggettoTavolo* o) const;
    bool Ammesso(const OggettoTavolo* o) const;
    bool Segnata(const OggettoTavolo* o) const;
    // The cards may be marked now (the draw).
    bool Cambio() const;

    // Answers to the questions the keys ask: the hand, the pot with each seat's money, the
    // last action, the minimum opening.
    QString TestoMano() const;
    QString TestoSoldi() const;
    QString UltimaAzione() const { return ultimaAzione; }
    QString TestoApertura() const;
    // The human's turn: the lines allowed and those shown but not allowed.
    QString TestoComandi() const;

    // The keyboard's object, or none; where each object lies in the table's pixels.
    OggettoTavolo* Fuoco = nullptr;
    std::function<QRect(const OggettoTavolo*)> Rettangolo;
    // What the reader's actions do: choose a command line, mark a card, take the focus.
    std::function<void(int riga)> Scegli;
    std::function<void(int posizione)> Segna;
    std::function<void(OggettoTavolo*)> Focalizza;
    // The last action said, as the hand log words it.
    void ImpostaUltimaAzione(const QString& testo) { ultimaAzione = testo; }

  signals:
    // An object's words or state changed.
    void Cambiato(OggettoTavolo* o);

  private:
    struct StatoPosto {
        QString Nome;
        int64_t Soldi = 0;
        bool Seduto = false;
        bool Carte = false;    // holds cards in this hand
        bool Rinuncia = false; // folded
    };
    struct StatoCarta {
        int Valore = 0, Seme = 0, Stato = 0;
    };
    void LeggiMano();
    void LeggiComandi();
    void Avvisa(OggettoTavolo::Tipo tipo, int indice = 0);

    const Tavolo& t;
    std::vector<OggettoTavolo*> oggetti;
    std::array<StatoPosto, 5> posti{};
    std::array<StatoCarta, 6> carte{};
    struct StatoRiga {
        int32_t Codice = 0;
        QString Testo;
    };
    std::array<StatoRiga, 3> righe{};
    bool barra = false;
    bool cambio = false;
    int mazziere = 0;
    int64_t piatto = 0, ultima = 0, apertura = 200;
    QString ultimaAzione;
};
