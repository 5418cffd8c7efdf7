#pragma once
// Qt's own texts (the standard buttons of message and input boxes: "Annulla", "Sì", "OK")
// in Italian, like every other text of the game, whatever the system's language.

class QTranslator;

// Loads Qt's Italian translation into traduttore and installs it in the application; false
// when the translation is not installed (the buttons then stay in English). The translator
// must outlive every window.
bool InstallaTraduzioniQt(QTranslator& traduttore);
