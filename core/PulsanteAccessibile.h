#pragma once
// Widgets that the game draws as buttons without being buttons (a label over artwork): a
// screen reader sees a push button with the widget's accessible name, and its press action
// calls the widget's Premi() slot, as a click would.

class QKeyEvent;
class QWidget;

void SegnaComePulsante(QWidget* w);

// The keys that press a focused button: Space, Return and Enter.
bool PremePulsante(const QKeyEvent* e);
