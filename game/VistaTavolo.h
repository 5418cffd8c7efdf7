#pragma once
// Everything the rules show or ask goes through this interface. The table window is one
// implementation; the tests' scripted view is the other. The rules never wait or paint by
// themselves.

#include <QString>

enum TipoMessaggio : int {
    MessaggioTemporaneo = 1, // text only, closes by itself after 2 s
    MessaggioAvviso = 2,     // text and "&Ok", a beep
    MessaggioImporto = 3,    // text, amount box prefilled with Risposta, "&Ok"
    MessaggioDomanda = 4,    // text, "&No" (default) and "&Si", a beep
    MessaggioFisso = 5,      // as a notice, never turned into a self-closing one
};

class VistaTavolo {
  public:
    virtual ~VistaTavolo() = default;

    // A pause in milliseconds; the window stays live meanwhile.
    virtual void Attendi(int ms) = 0;

    // Label texts.
    virtual void ImpostaTestoSoldi(int posto, const QString& testo) = 0;
    virtual void ImpostaTestoPiatto(const QString& testo) = 0;
    virtual void ImpostaTestoUltima(const QString& testo) = 0;
    // The seat's name (front and shadow) from Tavolo::Nome, and its visibility (name,
    // shadow, frame and money label) from Tavolo::NomeVisibile.
    virtual void AggiornaPosto(int posto) = 0;

    // Cards, from the card records of the table state.
    virtual void DisegnaMano(int posto) = 0;
    virtual void CancellaMano(int posto) = 0;
    // The deck picture beside that seat only; 0 hides all four.
    virtual void MostraMazzo(int posto) = 0;

    // The command bar and the speech bubble, from Tavolo::ToolVisibile, Comando,
    // FumettoPosto and ToolBotText.
    virtual void AggiornaComandi() = 0;
    // The human's turn: returns once the command bar has been hidden (an action took
    // effect). The window waits for clicks and keys; the scripted view plays its script.
    virtual void AttendiUmano() = 0;

    // The in-table message panel: shows the text in that mode and returns when it closes;
    // the answer is left in Risposta. The caller has already turned a notice into a
    // self-closing one where the human has left the table.
    virtual void MostraMessaggio(const QString& testo, int modo) = 0;

    // The winner's name blinks while the award notice shows.
    virtual void LampeggiaNome(int posto) = 0;
    virtual void FermaLampeggio() = 0;

    // The "last hand" banner, once the human has confirmed leaving.
    virtual void MostraUltimaMano() = 0;
    // Frees a pointer held by a card drag and restores the normal pointer.
    virtual void RilasciaPuntatore() = 0;
    // The busy pointer while cards are shuffled and dealt.
    virtual void PuntatoreAttesa(bool attesa) = 0;

    // After a won match, when the human agreed to send the score (PunteggioDaInviare).
    virtual void MostraClassifica() = 0;
};
