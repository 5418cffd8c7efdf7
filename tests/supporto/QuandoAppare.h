#pragma once
// Calls an action with every window of type T the moment it shows, for as long as the
// object lives: a test answers a modal window it did not open itself.

#include <QApplication>
#include <QEvent>
#include <functional>

template <typename T> class QuandoAppare : public QObject {
  public:
    explicit QuandoAppare(std::function<void(T*)> azione) : azione(std::move(azione)) {
        qApp->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show)
            if (auto* w = qobject_cast<T*>(o))
                azione(w);
        return false;
    }

  private:
    std::function<void(T*)> azione;
};
