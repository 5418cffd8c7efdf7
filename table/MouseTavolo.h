#pragma once
// The mouse on the table itself (not on its controls): in the human's hand the left button
// drags a card and, during the draw, the right button or a double click marks it for
// change; anywhere else any button moves the window.

#include <QPoint>

class QMouseEvent;
class QWidget;
class Trascinamento;
struct Tavolo;

class MouseTavolo {
  public:
    MouseTavolo(QWidget& finestra, Tavolo& t, Trascinamento& presa);

    void Form_MouseDown(const QMouseEvent* e);
    void Form_MouseMove(const QMouseEvent* e);
    void Form_MouseUp(const QMouseEvent* e);
    void Form_DblClick(const QMouseEvent* e);

    // The window is being moved by the pointer.
    bool SpostaFinestra = false;
    // Position 1..5 under the last press in the hand.
    int PosizionePresa = 0;
    // Where a program may not place its own window (Wayland) the window system moves it.
    bool SpostaIlSistema = false;

  private:
    void IniziaSpostamento(const QMouseEvent* e);

    QWidget& finestra;
    Tavolo& t;
    Trascinamento& presa;
    QPoint ancora;  // the pointer on the screen when the move began
    QPoint origine; // the window's position then
};

// Strictly inside the 178 x 122 pixels of the human's hand.
bool DentroLaMano(QPoint p);
