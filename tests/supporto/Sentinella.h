#pragma once
// A watchdog for tests that play whole matches: a rule that loops for ever (with or without
// asking the view anything) stops the test within seconds, naming the scenario, instead of
// hanging until the test runner's time-out.

#include <QByteArray>
#include <QtGlobal>
#include <QtTest>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

class Sentinella {
  public:
    explicit Sentinella(std::chrono::seconds limite = std::chrono::seconds(10))
        : scenario(QByteArray(QTest::currentTestFunction()) + '(' +
                   QByteArray(QTest::currentDataTag() ? QTest::currentDataTag() : "") + ')') {
        guardia = std::thread([this, limite] {
            std::unique_lock<std::mutex> blocco(m);
            if (!fine.wait_for(blocco, limite, [this] { return finito; }))
                qFatal("Sentinella: %s still running after %lld s: a rule loops for ever",
                       scenario.constData(), static_cast<long long>(limite.count()));
        });
    }
    ~Sentinella() {
        {
            std::lock_guard<std::mutex> blocco(m);
            finito = true;
        }
        fine.notify_one();
        guardia.join();
    }
    Sentinella(const Sentinella&) = delete;
    Sentinella& operator=(const Sentinella&) = delete;

  private:
    QByteArray scenario;
    std::mutex m;
    std::condition_variable fine;
    bool finito = false;
    std::thread guardia;
};
