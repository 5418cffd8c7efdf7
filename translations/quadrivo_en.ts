<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="it">
<context>
    <name>Accessibile</name>
    <message>
        <source>Il tuo posto, in basso</source>
        <translation>Your seat, at the bottom</translation>
    </message>
    <message>
        <source>A sinistra</source>
        <translation>On the left</translation>
    </message>
    <message>
        <source>Di fronte</source>
        <translation>Opposite</translation>
    </message>
    <message>
        <source>A destra</source>
        <translation>On the right</translation>
    </message>
    <message>
        <source>Tavolo da gioco</source>
        <translation>Card table</translation>
    </message>
    <message>
        <source>Tab passa da una cosa all&apos;altra del tavolo; M legge la mano, S piatto e soldi, U l&apos;ultima azione, A l&apos;apertura minima</source>
        <translation>Tab moves from one thing on the table to the next; M reads your hand, S the pot and the money, U the last action, A the minimum opening</translation>
    </message>
    <message>
        <source>Carte distribuite. %1</source>
        <translation>Cards dealt. %1</translation>
    </message>
    <message>
        <source>Nuove carte. %1</source>
        <translation>New cards. %1</translation>
    </message>
    <message>
        <source>%1 €</source>
        <translation>€%1</translation>
    </message>
    <message>
        <source>%1, ha lasciato il tavolo</source>
        <translation>%1, has left the table</translation>
    </message>
    <message>
        <source>ha rinunciato</source>
        <translation>folded</translation>
    </message>
    <message>
        <source>in gioco</source>
        <translation>in the hand</translation>
    </message>
    <message>
        <source>fuori dalla mano</source>
        <translation>out of the hand</translation>
    </message>
    <message>
        <source>tutto in gioco</source>
        <translation>all in</translation>
    </message>
    <message>
        <source>mazziere</source>
        <translation>dealer</translation>
    </message>
    <message>
        <source>La tua mano</source>
        <translation>Your hand</translation>
    </message>
    <message>
        <source>carta coperta</source>
        <translation>face-down card</translation>
    </message>
    <message>
        <source>%1, da cambiare</source>
        <translation>%1, marked for the draw</translation>
    </message>
    <message>
        <source>Piatto: %1</source>
        <translation>Pot: %1</translation>
    </message>
    <message>
        <source>Puntata da pareggiare: %1</source>
        <translation>Bet to call: %1</translation>
    </message>
    <message>
        <source>Carta %1 di 5: il tasto %1 la segna per il cambio</source>
        <translation>Card %1 of 5: key %1 marks it for the draw</translation>
    </message>
    <message>
        <source>Carta %1 di 5</source>
        <translation>Card %1 of 5</translation>
    </message>
    <message>
        <source>Comando %1 di 3</source>
        <translation>Command %1 of 3</translation>
    </message>
    <message>
        <source>Comando %1 di 3, non ammesso ora</source>
        <translation>Command %1 of 3, not allowed now</translation>
    </message>
    <message>
        <source>Non hai carte in mano.</source>
        <translation>You hold no cards.</translation>
    </message>
    <message>
        <source>La tua mano: %1.</source>
        <translation>Your hand: %1.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Apertura minima: %1</source>
        <translation>Minimum opening: %1</translation>
    </message>
    <message>
        <source>Tocca a te: %1.</source>
        <translation>Your turn: %1.</translation>
    </message>
    <message>
        <source>Non ammesso: %1.</source>
        <translation>Not allowed: %1.</translation>
    </message>
</context>
<context>
    <name>Banca</name>
    <message>
        <source>€ %1</source>
        <translation>€%1</translation>
    </message>
    <message>
        <source>Impossibile scrivere il file del Conto di Quadrivo.</source>
        <translation>Cannot write the Quadrivo account file.</translation>
    </message>
    <message>
        <source>BANCA DEI GIOCATORI</source>
        <translation>PLAYERS&apos; BANK</translation>
    </message>
    <message>
        <source>Cognome</source>
        <translation>Surname</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>Tempo di gioco</source>
        <translation>Time played</translation>
    </message>
    <message>
        <source>Conto aperto il</source>
        <translation>Opened on</translation>
    </message>
    <message>
        <source>Ultima partita</source>
        <translation>Last match</translation>
    </message>
    <message>
        <source>Saldo</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>CODICE SEGRETO</source>
        <translation>SECRET CODE</translation>
    </message>
    <message>
        <source>PRELIEVO PER LA PARTITA</source>
        <translation>MONEY FOR THE MATCH</translation>
    </message>
    <message>
        <source>Somma da portare al tavolo</source>
        <translation>Money to take to the table</translation>
    </message>
    <message>
        <source>Puntata massima</source>
        <translation>Maximum bet</translation>
    </message>
    <message>
        <source>Ognuno dei quattro giocatori siede al tavolo con questa somma;
alla fine della partita la vincita o la perdita va sul conto.</source>
        <translation>Each of the four players sits at the table with this sum;
at the end of the match the win or loss goes to the account.</translation>
    </message>
    <message>
        <source>Nuova partita</source>
        <translation>New match</translation>
    </message>
    <message>
        <source>Nuovo conto</source>
        <translation>New account</translation>
    </message>
    <message>
        <source>Elimina conto</source>
        <translation>Delete account</translation>
    </message>
    <message>
        <source>Classifica</source>
        <translation>Leaderboard</translation>
    </message>
    <message>
        <source>Esci</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Conferma</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Salva conto</source>
        <translation>Save account</translation>
    </message>
    <message>
        <source>I seguenti caratteri non possono essere utilizzati nel nome del file:
\ / : * ? &quot; &lt; &gt; |</source>
        <translation>The following characters cannot be used in a file name:
\ / : * ? &quot; &lt; &gt; |</translation>
    </message>
    <message>
        <source>Il nome del file non può contenere caratteri di controllo.</source>
        <translation>The file name cannot contain control characters.</translation>
    </message>
    <message>
        <source>Il nome del file non può iniziare con un punto.</source>
        <translation>The file name cannot start with a dot.</translation>
    </message>
    <message>
        <source>Il nome del file è troppo lungo: sceglierne uno più breve.</source>
        <translation>The file name is too long: choose a shorter one.</translation>
    </message>
    <message>
        <source>Conto già esistente: modificarne il nome.</source>
        <translation>An account of that name exists already: change the name.</translation>
    </message>
    <message numerus="yes">
        <source>%n ora</source>
        <translation>
            <numerusform>%n hour</numerusform>
            <numerusform>%n hours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ore</source>
        <translation>
            <numerusform>%n hour</numerusform>
            <numerusform>%n hours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min.</source>
        <translation>
            <numerusform>%n min.</numerusform>
            <numerusform>%n min.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 e %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>%1 €</source>
        <translation>€%1</translation>
    </message>
    <message>
        <source>CONTI</source>
        <translation>ACCOUNTS</translation>
    </message>
    <message>
        <source>OPERAZIONI</source>
        <translation>COMMANDS</translation>
    </message>
</context>
<context>
    <name>ComeSiGioca</name>
    <message>
        <source>&lt;p style=&apos;margin:0; font-size:large&apos;&gt;&lt;b&gt;Come si gioca&lt;/b&gt;&lt;/p&gt;&lt;p style=&apos;margin-top:6px&apos;&gt;Si gioca con 32 carte, dal sette all&apos;asso, contro tre avversari. Le combinazioni, dalla più bassa: carta più alta, coppia, doppia coppia, tris, scala, full, &lt;b&gt;colore&lt;/b&gt;, poker, scala reale. Il colore batte il full; asso-sette-otto-nove-dieci è la scala più bassa; a parità decide il seme: cuori, quadri, fiori, picche.&lt;/p&gt;&lt;p style=&apos;margin-top:6px&apos;&gt;&lt;b&gt;Apertura&lt;/b&gt;: serve almeno una coppia di fanti. Dopo una mano che nessuno apre servono le donne, poi i re, poi gli assi.&lt;/p&gt;&lt;p style=&apos;margin-top:6px&apos;&gt;&lt;b&gt;Comandi&lt;/b&gt;: clic su una riga della barra dei comandi, o frecce su e giù e Invio, per giocarla. Nel cambio, clic destro o doppio clic su una carta, o i tasti da 1 a 5, per segnarla da cambiare. Trascina una carta per riordinare la mano, il tavolo per spostare la finestra. Esc chiede di terminare la partita. Lettore di schermo: Tab e Spazio; M mano, S soldi, U ultima azione, A apertura minima.&lt;/p&gt;</source>
        <translation>&lt;p style=&apos;margin:0; font-size:large&apos;&gt;&lt;b&gt;How to play&lt;/b&gt;&lt;/p&gt;&lt;p style=&apos;margin-top:6px&apos;&gt;Italian five-card draw poker with 32 cards, seven to ace, against three opponents. The hands, from the lowest: high card, pair, two pair, three of a kind, straight, full house, &lt;b&gt;flush&lt;/b&gt;, four of a kind, straight flush. A flush beats a full house; ace-seven-eight-nine-ten is the lowest straight; on a tie the suit decides: hearts, diamonds, clubs, spades.&lt;/p&gt;&lt;p style=&apos;margin-top:6px&apos;&gt;&lt;b&gt;Opening&lt;/b&gt;: you need at least a pair of jacks. After a hand nobody opens you need queens, then kings, then aces.&lt;/p&gt;&lt;p style=&apos;margin-top:6px&apos;&gt;&lt;b&gt;Commands&lt;/b&gt;: click a line of the command bar, or up and down arrows and Enter, to play it. In the draw, right-click or double-click a card, or press 1 to 5, to mark it for change. Drag a card to reorder your hand, the table to move the window. Esc asks to end the match. Screen reader: Tab and Space; M hand, S money, U last action, A minimum opening.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>ContainerCodice</name>
    <message>
        <source>Non chiedere più la password per questo conto</source>
        <translation>Do not ask for the code of this account again</translation>
    </message>
    <message>
        <source>Codice segreto</source>
        <translation>Secret code</translation>
    </message>
    <message>
        <source>Cancella l&apos;ultima cifra</source>
        <translation>Delete the last digit</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cifra del codice</source>
        <translation>Code digit</translation>
    </message>
    <message>
        <source>Cifre digitate: %1 su 5</source>
        <translation>Digits typed: %1 of 5</translation>
    </message>
</context>
<context>
    <name>ContainerPrelievo</name>
    <message>
        <source>Prelievo</source>
        <translation>Withdrawal</translation>
    </message>
    <message>
        <source>Soldi da portare al tavolo</source>
        <translation>Money to take to the table</translation>
    </message>
    <message>
        <source>Puntata massima</source>
        <translation>Maximum bet</translation>
    </message>
</context>
<context>
    <name>FinestraStatistiche</name>
    <message>
        <source>Statistiche di %1</source>
        <translation>Statistics of %1</translation>
    </message>
    <message>
        <source>%1 %2 — %3</source>
        <translation>%1 %2 — %3</translation>
    </message>
    <message>
        <source>Saldo dopo ogni partita</source>
        <translation>Balance after each match</translation>
    </message>
    <message>
        <source>&amp;Storico delle partite…</source>
        <translation>Match &amp;history…</translation>
    </message>
    <message>
        <source>Storico delle partite</source>
        <translation>Match history</translation>
    </message>
    <message>
        <source>&amp;Chiudi</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>FinestraStorico</name>
    <message>
        <source>Storico delle partite di %1</source>
        <translation>Match history of %1</translation>
    </message>
    <message>
        <source>Partite</source>
        <translation>Matches</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Durata</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>Risultato</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Mani</source>
        <translation>Hands</translation>
    </message>
    <message>
        <source>00 ore e 00 min.</source>
        <translation>00 hours 00 min.</translation>
    </message>
    <message>
        <source>non conclusa</source>
        <translation>unfinished</translation>
    </message>
    <message>
        <source>Mani della partita</source>
        <translation>The match&apos;s hands</translation>
    </message>
    <message>
        <source>Svolgimento della mano</source>
        <translation>How the hand went</translation>
    </message>
    <message>
        <source>Storico delle partite — %1</source>
        <translation>Match history — %1</translation>
    </message>
    <message>
        <source>&amp;Partite</source>
        <translation>&amp;Matches</translation>
    </message>
    <message>
        <source>&amp;Mani</source>
        <translation>&amp;Hands</translation>
    </message>
    <message>
        <source>&amp;Svolgimento</source>
        <translation>&amp;Play by play</translation>
    </message>
    <message>
        <source>C&amp;opia la mano</source>
        <translation>C&amp;opy the hand</translation>
    </message>
    <message>
        <source>Copia la mano</source>
        <translation>Copy the hand</translation>
    </message>
    <message>
        <source>Copia il testo della mano negli appunti (Ctrl+C)</source>
        <translation>Copy the hand&apos;s text to the clipboard (Ctrl+C)</translation>
    </message>
    <message>
        <source>&amp;Chiudi</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Nessuna partita registrata per questo conto.</source>
        <translation>No match recorded for this account.</translation>
    </message>
    <message>
        <source>Nessuna mano registrata in questa partita.</source>
        <translation>No hand recorded in this match.</translation>
    </message>
</context>
<context>
    <name>PannelloMessaggi</name>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>&amp;Si</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>Messaggio</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Importo in euro</source>
        <translation>Amount in euros</translation>
    </message>
</context>
<context>
    <name>PannelloRegistro</name>
    <message>
        <source>Registro della partita (L)</source>
        <translation>Match log (L)</translation>
    </message>
    <message>
        <source>Registro della partita</source>
        <translation>Match log</translation>
    </message>
</context>
<context>
    <name>Parole</name>
    <message>
        <source>sette</source>
        <translation>sevens</translation>
    </message>
    <message>
        <source>otto</source>
        <translation>eights</translation>
    </message>
    <message>
        <source>nove</source>
        <translation>nines</translation>
    </message>
    <message>
        <source>dieci</source>
        <translation>tens</translation>
    </message>
    <message>
        <source>fanti</source>
        <translation>jacks</translation>
    </message>
    <message>
        <source>donne</source>
        <translation>queens</translation>
    </message>
    <message>
        <source>re</source>
        <translation>kings</translation>
    </message>
    <message>
        <source>assi</source>
        <translation>aces</translation>
    </message>
    <message>
        <source>Vedo le carte</source>
        <translation>See the cards</translation>
    </message>
    <message>
        <source>Buio</source>
        <translation>Blind</translation>
    </message>
    <message>
        <source>Controbuio</source>
        <translation>Counter-blind</translation>
    </message>
    <message>
        <source>Apro</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Passo</source>
        <translation>Pass</translation>
    </message>
    <message>
        <source>Confermo</source>
        <translation>Confirm the blind</translation>
    </message>
    <message>
        <source>Rilancio</source>
        <translation>Raise</translation>
    </message>
    <message>
        <source>Accetto</source>
        <translation>Call</translation>
    </message>
    <message>
        <source>Rinuncio</source>
        <translation>Fold</translation>
    </message>
    <message>
        <source>Selezionare carte...</source>
        <translation>Select cards...</translation>
    </message>
    <message>
        <source>Servito</source>
        <translation>Stand pat</translation>
    </message>
    <message>
        <source>Scommetto</source>
        <translation>Bet</translation>
    </message>
    <message>
        <source>Parola</source>
        <translation>Check</translation>
    </message>
    <message numerus="yes">
        <source>Cambio una carta</source>
        <translation>
            <numerusform>Draw %n card</numerusform>
            <numerusform>Draw %n cards</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cambio due carte</source>
        <translation>
            <numerusform>Draw %n card</numerusform>
            <numerusform>Draw %n cards</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cambio tre carte</source>
        <translation>
            <numerusform>Draw %n card</numerusform>
            <numerusform>Draw %n cards</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cambio quattro carte</source>
        <translation>
            <numerusform>Draw %n card</numerusform>
            <numerusform>Draw %n cards</numerusform>
        </translation>
    </message>
    <message>
        <source>Selezione non valida</source>
        <translation>Invalid selection</translation>
    </message>
    <message>
        <source>nessuna coppia</source>
        <translation>no pair</translation>
    </message>
    <message>
        <source>una coppia di %1</source>
        <translation>a pair of %1</translation>
    </message>
    <message>
        <source>una doppia coppia di %1</source>
        <translation>two pair, %1 up</translation>
    </message>
    <message>
        <source>un tris di %1</source>
        <translation>three of a kind, %1</translation>
    </message>
    <message>
        <source>un full di %1</source>
        <translation>a full house, %1 full</translation>
    </message>
    <message>
        <source>un poker di %1</source>
        <translation>four of a kind, %1</translation>
    </message>
    <message>
        <source>un colore</source>
        <translation>a flush</translation>
    </message>
    <message>
        <source>una scala reale</source>
        <translation>a straight flush</translation>
    </message>
    <message>
        <source>una scala minima</source>
        <translation>a low straight</translation>
    </message>
    <message>
        <source>una scala massima</source>
        <translation>an ace-high straight</translation>
    </message>
    <message>
        <source>una scala media</source>
        <translation>a straight</translation>
    </message>
    <message>
        <source>La mia puntata d&apos;invito è %1 €</source>
        <translation>My ante is €%1</translation>
    </message>
    <message>
        <source>Buio (%1 €)</source>
        <translation>Blind (€%1)</translation>
    </message>
    <message>
        <source>Controbuio (%1 €)</source>
        <translation>Counter-blind (€%1)</translation>
    </message>
    <message>
        <source>Apro con una puntata di %1 €</source>
        <translation>I open for €%1</translation>
    </message>
    <message>
        <source>Rilancio la puntata a %1 €</source>
        <translation>I raise to €%1</translation>
    </message>
    <message>
        <source>Rilancio la scommessa a %1 €</source>
        <translation>I raise the bet to €%1</translation>
    </message>
    <message>
        <source>Scommetto %1 €</source>
        <translation>I bet €%1</translation>
    </message>
    <message>
        <source>€ %1</source>
        <translation>€%1</translation>
    </message>
    <message>
        <source> € %1 </source>
        <translation> €%1 </translation>
    </message>
    <message>
        <source>asso</source>
        <translation>ace</translation>
    </message>
    <message>
        <source>fante</source>
        <translation>jack</translation>
    </message>
    <message>
        <source>donna</source>
        <translation>queen</translation>
    </message>
    <message>
        <source>cuori</source>
        <translation>hearts</translation>
    </message>
    <message>
        <source>quadri</source>
        <translation>diamonds</translation>
    </message>
    <message>
        <source>fiori</source>
        <translation>clubs</translation>
    </message>
    <message>
        <source>picche</source>
        <translation>spades</translation>
    </message>
    <message>
        <source>%1 di %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>coppia di donne</source>
        <translation>pair of queens</translation>
    </message>
    <message>
        <source>coppia di re</source>
        <translation>pair of kings</translation>
    </message>
    <message>
        <source>coppia d&apos;assi</source>
        <translation>pair of aces</translation>
    </message>
    <message>
        <source>coppia di fanti</source>
        <translation>pair of jacks</translation>
    </message>
</context>
<context>
    <name>PulsanteBanca</name>
    <message>
        <source>Nuova partita</source>
        <translation>New match</translation>
    </message>
    <message>
        <source>Nuovo conto</source>
        <translation>New account</translation>
    </message>
    <message>
        <source>Elimina conto</source>
        <translation>Delete account</translation>
    </message>
    <message>
        <source>Classifica</source>
        <translation>Leaderboard</translation>
    </message>
    <message>
        <source>Esci</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Conferma</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Salva conto</source>
        <translation>Save account</translation>
    </message>
</context>
<context>
    <name>PulsanteRegistro</name>
    <message>
        <source>Registro della partita (L)</source>
        <translation>Match log (L)</translation>
    </message>
</context>
<context>
    <name>Registro</name>
    <message numerus="yes">
        <source>%1 cambia una carta</source>
        <translation>
            <numerusform>%1 draws %n card</numerusform>
            <numerusform>%1 draws %n cards</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 cambia due carte</source>
        <translation>
            <numerusform>%1 draws %n card</numerusform>
            <numerusform>%1 draws %n cards</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 cambia tre carte</source>
        <translation>
            <numerusform>%1 draws %n card</numerusform>
            <numerusform>%1 draws %n cards</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 cambia quattro carte</source>
        <translation>
            <numerusform>%1 draws %n card</numerusform>
            <numerusform>%1 draws %n cards</numerusform>
        </translation>
    </message>
    <message>
        <source>Mano %1</source>
        <translation>Hand %1</translation>
    </message>
    <message>
        <source>%1 chiede un invito di %2 €</source>
        <translation>%1 calls for an ante of €%2</translation>
    </message>
    <message>
        <source>%1 mette il buio di %2 €</source>
        <translation>%1 posts a blind of €%2</translation>
    </message>
    <message>
        <source>%1 mette il controbuio di %2 €</source>
        <translation>%1 posts a counter-blind of €%2</translation>
    </message>
    <message>
        <source>%1 apre con %2 €</source>
        <translation>%1 opens for €%2</translation>
    </message>
    <message>
        <source>%1 passa</source>
        <translation>%1 passes</translation>
    </message>
    <message>
        <source>%1 rilancia a %2 €</source>
        <translation>%1 raises to €%2</translation>
    </message>
    <message>
        <source>%1 rilancia la scommessa a %2 €</source>
        <translation>%1 raises the bet to €%2</translation>
    </message>
    <message>
        <source>%1 accetta i %2 €</source>
        <translation>%1 calls €%2</translation>
    </message>
    <message>
        <source>%1 rinuncia</source>
        <translation>%1 folds</translation>
    </message>
    <message>
        <source>%1 cambia carte</source>
        <translation>%1 draws cards</translation>
    </message>
    <message>
        <source>%1 servito</source>
        <translation>%1 stands pat</translation>
    </message>
    <message>
        <source>%1 scommette %2 €</source>
        <translation>%1 bets €%2</translation>
    </message>
    <message>
        <source>%1 dice parola</source>
        <translation>%1 checks</translation>
    </message>
    <message>
        <source>%1 vede le carte</source>
        <translation>%1 sees the cards</translation>
    </message>
    <message>
        <source>%1 conferma</source>
        <translation>%1 confirms the blind</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>J</source>
        <translation>J</translation>
    </message>
    <message>
        <source>Q</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>%1 mostra %2: %3</source>
        <translation>%1 shows %2: %3</translation>
    </message>
    <message>
        <source>%1 non mostra le carte</source>
        <translation>%1 does not show the cards</translation>
    </message>
    <message>
        <source>%1 vince %2 € con %3</source>
        <translation>%1 wins €%2 with %3</translation>
    </message>
    <message>
        <source>%1 vince %2 €</source>
        <translation>%1 wins €%2</translation>
    </message>
    <message>
        <source>Il piatto di %1 € è diviso in %2</source>
        <translation>The €%1 pot is split %2 ways</translation>
    </message>
    <message>
        <source>Il piatto di %1 € passa alla mano successiva</source>
        <translation>The €%1 pot passes to the next hand</translation>
    </message>
    <message>
        <source>%1 lascia il tavolo</source>
        <translation>%1 leaves the table</translation>
    </message>
</context>
<context>
    <name>Regole</name>
    <message>
        <source>Vuoi veramente terminare la partita?</source>
        <translation>Do you really want to end the match?</translation>
    </message>
    <message>
        <source>
Verrà completata l&apos;ultima mano di gioco.</source>
        <translation>
The hand under way will be played to its end.</translation>
    </message>
    <message>
        <source>Non puoi superare il limite massimo stabilito di € %1.</source>
        <translation>You cannot go over the maximum bet, €%1.</translation>
    </message>
    <message>
        <source>Non hai soldi a sufficienza per il buio.</source>
        <translation>You do not have enough money for the blind.</translation>
    </message>
    <message>
        <source>Non hai abbastanza soldi per il controbuio.</source>
        <translation>You do not have enough money for the counter-blind.</translation>
    </message>
    <message>
        <source>%1, inserisci la tua puntata di apertura.</source>
        <translation>%1, enter your opening bet.</translation>
    </message>
    <message>
        <source>L&apos;apertura non può superare il limite massimo di %1 €.</source>
        <translation>The opening cannot be more than the maximum bet, €%1.</translation>
    </message>
    <message>
        <source>L&apos;apertura non può superare la somma nel piatto (%1 €).</source>
        <translation>The opening cannot be more than the pot (€%1).</translation>
    </message>
    <message>
        <source>Non hai abbastanza soldi. Inserisci una puntata di apertura valida.</source>
        <translation>You do not have enough money. Enter a valid opening bet.</translation>
    </message>
    <message>
        <source>Non hai il punteggio minimo per l&apos;apertura.</source>
        <translation>Your hand is below the minimum opening.</translation>
    </message>
    <message>
        <source>Non hai abbastanza soldi per l&apos;apertura.</source>
        <translation>You do not have enough money to open.</translation>
    </message>
    <message>
        <source>%1, inserisci il tuo rilancio.</source>
        <translation>%1, enter your raise.</translation>
    </message>
    <message>
        <source>Non hai abbastanza soldi per rilanciare.</source>
        <translation>You do not have enough money to raise.</translation>
    </message>
    <message>
        <source>Il limite sulla puntata massima non consente ulteriori rilanci.</source>
        <translation>The maximum bet allows no further raise.</translation>
    </message>
    <message>
        <source>Il valore dell&apos;attuale rilancio è già pari alla massima puntata ammessa.</source>
        <translation>The current raise already equals the maximum bet allowed.</translation>
    </message>
    <message>
        <source>Non hai abbastanza soldi per questo rilancio.</source>
        <translation>You do not have enough money for this raise.</translation>
    </message>
    <message>
        <source>Non hai abbastanza soldi per scommettere questa somma.</source>
        <translation>You do not have enough money to bet this amount.</translation>
    </message>
    <message>
        <source>%1, inserisci la tua scommessa.</source>
        <translation>%1, enter your bet.</translation>
    </message>
    <message>
        <source>Non hai abbastanza soldi per fare una scommessa.</source>
        <translation>You do not have enough money to bet.</translation>
    </message>
    <message>
        <source>Con questa partita hai vinto %1 €.
Vuoi inviare il tuo punteggio alla classifica su WEB?</source>
        <translation>You won €%1 in this match.
Do you want to send your score to the web leaderboard?</translation>
    </message>
    <message>
        <source>Con questa partita non hai vinto e non hai perso nulla!</source>
        <translation>You neither won nor lost anything in this match!</translation>
    </message>
    <message>
        <source>Con questa partita hai perso %1 €.</source>
        <translation>You lost €%1 in this match.</translation>
    </message>
    <message>
        <source>%1, inserisci la puntata d&apos;invito.</source>
        <translation>%1, enter the ante.</translation>
    </message>
    <message>
        <source>Non hai abbastanza soldi per puntare questa somma.</source>
        <translation>You do not have enough money to bet this amount.</translation>
    </message>
    <message>
        <source>Apertura minima: coppia di donne.</source>
        <translation>Minimum opening: a pair of queens.</translation>
    </message>
    <message>
        <source>Apertura minima: coppia di re.</source>
        <translation>Minimum opening: a pair of kings.</translation>
    </message>
    <message>
        <source>Apertura minima: coppia d&apos;assi.</source>
        <translation>Minimum opening: a pair of aces.</translation>
    </message>
    <message>
        <source>%1 ha vinto un piatto di %2 €, con %3.</source>
        <translation>%1 won a pot of €%2 with %3.</translation>
    </message>
    <message>
        <source>%1 ha vinto un piatto di %2 €.</source>
        <translation>%1 won a pot of €%2.</translation>
    </message>
    <message>
        <source>Il piatto di %1 € viene diviso in %2.</source>
        <translation>The €%1 pot is split %2 ways.</translation>
    </message>
</context>
<context>
    <name>Segnalazioni</name>
    <message>
        <source>&amp;Sì</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>Statistiche</name>
    <message>
        <source>Saldo dopo ogni partita</source>
        <translation>Balance after each match</translation>
    </message>
    <message>
        <source>Nessuna partita conclusa</source>
        <translation>No match finished</translation>
    </message>
    <message>
        <source>%1 partite, ultimo saldo %2 €</source>
        <translation>%1 matches, last balance €%2</translation>
    </message>
    <message>
        <source>%1 €</source>
        <translation>€%1</translation>
    </message>
    <message>
        <source>%1 su %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>%1 su %2 (%3 %)</source>
        <translation>%1 of %2 (%3%)</translation>
    </message>
    <message>
        <source>nessuno</source>
        <translation>none</translation>
    </message>
    <message>
        <source>meno di un minuto</source>
        <translation>less than a minute</translation>
    </message>
    <message>
        <source>%1 min.</source>
        <translation>%1 min.</translation>
    </message>
    <message>
        <source>1 ora</source>
        <translation>1 hour</translation>
    </message>
    <message>
        <source>%1 ore</source>
        <translation>%1 hours</translation>
    </message>
    <message>
        <source>%1 e %2 min.</source>
        <translation>%1 %2 min.</translation>
    </message>
    <message>
        <source>nessuna</source>
        <translation>none</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Partite giocate</source>
        <translation>Matches played</translation>
    </message>
    <message>
        <source>Mani giocate</source>
        <translation>Hands played</translation>
    </message>
    <message>
        <source>Mani vinte</source>
        <translation>Hands won</translation>
    </message>
    <message>
        <source>Confronti vinti</source>
        <translation>Showdowns won</translation>
    </message>
    <message>
        <source>Miglior mano</source>
        <translation>Best hand</translation>
    </message>
    <message>
        <source>Piatto più grande vinto</source>
        <translation>Largest pot won</translation>
    </message>
    <message>
        <source>Vinti in tutto</source>
        <translation>Won in all</translation>
    </message>
    <message>
        <source>Persi in tutto</source>
        <translation>Lost in all</translation>
    </message>
    <message>
        <source>Tempo di gioco</source>
        <translation>Time played</translation>
    </message>
    <message>
        <source>non conclusa</source>
        <translation>unfinished</translation>
    </message>
    <message>
        <source>Mano %1: %2</source>
        <translation>Hand %1: %2</translation>
    </message>
    <message>
        <source>Le tue carte: %1 (%2)</source>
        <translation>Your cards: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>Storico</name>
    <message>
        <source>Non è stato possibile conservare lo storico di questa partita. La partita continua e il conto viene salvato come sempre.</source>
        <translation>The history of this match could not be kept. The match goes on and the account is saved as always.</translation>
    </message>
</context>
<context>
    <name>Tavolo</name>
    <message>
        <source>Ultima mano</source>
        <translation>Last hand</translation>
    </message>
    <message>
        <source>Termina partita</source>
        <translation>End match</translation>
    </message>
    <message>
        <source>Informazioni</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Impostazioni (Ctrl+,)</source>
        <translation>Settings (Ctrl+,)</translation>
    </message>
</context>
<context>
    <name>Web</name>
    <message>
        <source>Pos.</source>
        <translation>Pos.</translation>
    </message>
    <message>
        <source>Giocatore</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>Punteggio</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>I dieci migliori punteggi di Quadrivo</source>
        <translation>The ten best scores of Quadrivo</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Poker all&apos;italiana</source>
        <translation>Italian poker</translation>
    </message>
    <message>
        <source>Tu contro tre avversari al tavolo verde,
con un mazzo di trentadue carte.</source>
        <translation>You against three opponents at the green table,
with a deck of thirty-two cards.</translation>
    </message>
    <message>
        <source>CLASSIFICA</source>
        <translation>LEADERBOARD</translation>
    </message>
</context>
<context>
    <name>frmBank</name>
    <message>
        <source>E&apos; stato introdotto un codice segreto non corretto.</source>
        <translation>The secret code entered is not correct.</translation>
    </message>
    <message>
        <source>Su questo conto sono ancora presenti dei fondi sufficienti per un&apos;altra partita: si desidera ugualmente eliminarlo?</source>
        <translation>This account still holds enough money for another match: delete it all the same?</translation>
    </message>
    <message>
        <source>Eliminazione Conto</source>
        <translation>Delete account</translation>
    </message>
    <message>
        <source>Impossibile eliminare il file del Conto di Quadrivo: il file o la cartella è protetto da scrittura o in uso.</source>
        <translation>Cannot delete the Quadrivo account file: the file or its folder is write-protected or in use.</translation>
    </message>
    <message>
        <source>Impossibile eliminare il file del Conto di Quadrivo: il file non esiste più.</source>
        <translation>Cannot delete the Quadrivo account file: the file no longer exists.</translation>
    </message>
    <message>
        <source>Inserire il nome dell&apos;intestatario del conto.</source>
        <translation>Enter the account holder&apos;s first name.</translation>
    </message>
    <message>
        <source>Inserire il cognome dell&apos;intestatario del conto.</source>
        <translation>Enter the account holder&apos;s surname.</translation>
    </message>
    <message>
        <source>Inserire un nome valido per l&apos;intestatario del conto (caratteri ammessi: lettere, numeri e spazi).</source>
        <translation>Enter a valid name for the account holder (letters, digits and spaces only).</translation>
    </message>
    <message>
        <source>Inserire un nome di file valido per il Conto.</source>
        <translation>Enter a valid file name for the account.</translation>
    </message>
    <message>
        <source>Conto senza nome</source>
        <translation>Unnamed account</translation>
    </message>
    <message>
        <source>Nome del file da creare?</source>
        <translation>Name of the file to create?</translation>
    </message>
    <message>
        <source>Su questo conto non ci sono soldi sufficienti per giocare una partita:
l&apos;importo minimo per partecipare è %1 €</source>
        <translation>This account does not have enough money for a match:
the least needed to play is €%1</translation>
    </message>
    <message>
        <source>Sul tuo conto non ci sono fondi sufficienti per coprire questa richiesta.</source>
        <translation>Your account does not have enough money for this amount.</translation>
    </message>
    <message>
        <source>&lt;nuovo conto&gt;</source>
        <translation>&lt;new account&gt;</translation>
    </message>
    <message>
        <source>Informazioni</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Impostazioni (Ctrl+,)</source>
        <translation>Settings (Ctrl+,)</translation>
    </message>
    <message>
        <source>Il conto &quot;%1&quot; non può essere letto: il file è danneggiato o non esiste più.</source>
        <translation>The account &quot;%1&quot; cannot be read: the file is damaged or no longer exists.</translation>
    </message>
    <message>
        <source>Eliminare anche lo storico delle partite di questo conto? Se si risponde No, lo storico resta e tornerà visibile se il file del conto verrà ripristinato.</source>
        <translation>Delete this account&apos;s match history too? If you answer No, the history stays and will show again if the account file is restored.</translation>
    </message>
    <message>
        <source>Il conto è stato eliminato, ma non è stato possibile eliminare il suo storico delle partite.</source>
        <translation>The account was deleted, but its match history could not be deleted.</translation>
    </message>
    <message>
        <source>Banca di Quadrivo</source>
        <translation>Quadrivo bank</translation>
    </message>
    <message>
        <source>Conti</source>
        <translation>Accounts</translation>
    </message>
    <message>
        <source>Cognome</source>
        <translation>Surname</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>Statistiche e storico del conto (Ctrl+H)</source>
        <translation>The account&apos;s statistics and history (Ctrl+H)</translation>
    </message>
    <message>
        <source>Statistiche e storico del conto</source>
        <translation>The account&apos;s statistics and history</translation>
    </message>
    <message>
        <source>Saldo in euro</source>
        <translation>Balance in euros</translation>
    </message>
    <message>
        <source>Conto aperto il</source>
        <translation>Opened on</translation>
    </message>
    <message>
        <source>Ultima partita</source>
        <translation>Last match</translation>
    </message>
    <message>
        <source>Tempo di gioco</source>
        <translation>Time played</translation>
    </message>
    <message>
        <source>Lo storico delle partite non è disponibile: il file non può essere aperto.</source>
        <translation>The match history is not available: its file cannot be opened.</translation>
    </message>
</context>
<context>
    <name>frmClassifica</name>
    <message>
        <source>Classifica</source>
        <translation>Leaderboard</translation>
    </message>
    <message>
        <source>Nessuno ha ancora inviato un punteggio.</source>
        <translation>Nobody has sent a score yet.</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Si è verificato un problema durante la connessione con il server.
Riprovare.</source>
        <translation>A problem occurred while connecting to the server.
Please try again.</translation>
    </message>
</context>
<context>
    <name>frmImpostazioni</name>
    <message>
        <source>Impostazioni</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>&amp;Suoni</source>
        <translation>&amp;Sounds</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>&amp;Volume</source>
        <translation>&amp;Volume</translation>
    </message>
    <message>
        <source>&amp;Normale</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>V&amp;eloce</source>
        <translation>&amp;Fast</translation>
    </message>
    <message>
        <source>&amp;Rapida</source>
        <translation>Ve&amp;ry fast</translation>
    </message>
    <message>
        <source>&amp;Pausa dopo ogni mano</source>
        <translation>&amp;Pause after each hand</translation>
    </message>
    <message>
        <source>Cerca le n&amp;ovità all&apos;avvio</source>
        <translation>Check for ne&amp;ws at start-up</translation>
    </message>
    <message>
        <source>Automatica</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Lin&amp;gua</source>
        <translation>Lan&amp;guage</translation>
    </message>
    <message>
        <source>Le finestre parlano la lingua scelta dalla prossima volta che si aprono.</source>
        <translation>Each window speaks the language chosen from the next time it opens.</translation>
    </message>
    <message>
        <source>Server della c&amp;lassifica</source>
        <translation>Lea&amp;derboard server</translation>
    </message>
    <message>
        <source>Server delle no&amp;tizie</source>
        <translation>News serv&amp;er</translation>
    </message>
    <message>
        <source>L&apos;indirizzo deve iniziare con http:// o https:// e nominare il server.</source>
        <translation>The address must start with http:// or https:// and name the server.</translation>
    </message>
    <message>
        <source>&amp;Chiudi</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Suono</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>Velocità di gioco</source>
        <translation>Game speed</translation>
    </message>
    <message>
        <source>Rete</source>
        <translation>Network</translation>
    </message>
    <message>
        <source>Tavolo a schermo &amp;intero (F11)</source>
        <translation>&amp;Full-screen table (F11)</translation>
    </message>
    <message>
        <source>Tavolo a schermo intero</source>
        <translation>Full-screen table</translation>
    </message>
    <message>
        <source>100 %</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>125 %</source>
        <translation>125%</translation>
    </message>
    <message>
        <source>150 %</source>
        <translation>150%</translation>
    </message>
    <message>
        <source>200 %</source>
        <translation>200%</translation>
    </message>
    <message>
        <source>Dimensione</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>&amp;Dimensione</source>
        <translation>Si&amp;ze</translation>
    </message>
    <message>
        <source>dal prossimo avvio</source>
        <translation>from the next start</translation>
    </message>
    <message>
        <source>Schermo</source>
        <translation>Screen</translation>
    </message>
</context>
<context>
    <name>frmInfo</name>
    <message>
        <source>Informazioni</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Versione %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Attendere, prego...</source>
        <translation>Please wait...</translation>
    </message>
    <message>
        <source>Come si gioca</source>
        <translation>How to play</translation>
    </message>
    <message>
        <source>Aggiornamenti di Quadrivo</source>
        <translation>Quadrivo news</translation>
    </message>
    <message>
        <source>Indietro</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Quadrivo</source>
        <translation>Quadrivo</translation>
    </message>
    <message>
        <source>Tavolo da gioco</source>
        <translation>Card table</translation>
    </message>
    <message>
        <source>Nessuna azione in questa mano.</source>
        <translation>No action in this hand yet.</translation>
    </message>
</context>
</TS>
