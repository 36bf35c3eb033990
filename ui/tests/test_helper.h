// What the Qt tests share: a fresh working folder per test, an answerer for
// message boxes, a catcher for the program's end, and whole files written
// and read.
#pragma once

#include <functional>

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

namespace kolvara::test {

// Makes a fresh empty folder the working folder; the old one comes back at the end.
class ArbeitsOrdner {
public:
    ArbeitsOrdner();
    ~ArbeitsOrdner();
    QString pfad() const { return dir_.path(); }

private:
    QString alt_;
    QTemporaryDir dir_;
};

// While it lives, answers every application-modal window: a message box gets
// its text recorded and its OK pressed; any other modal window is closed and
// recorded as "<modal>". So no test waits on a box; a test checks `texte`
// afterwards, which fails when an expected box never appeared.
class Meldungen : public QObject {
public:
    Meldungen();
    ~Meldungen() override;

    QStringList texte;
    // Runs while a box is open, before its OK is pressed.
    std::function<void(const QString&)> waehrend;

private:
    void pruefe();
    QTimer timer_;
};

// Thrown by ui::programmEnde while a throwing ProgrammEnde lives.
struct Programmende {
    int code;
};

// Replaces ui::programmEnde: records the code and either returns (the window
// then goes on) or throws Programmende (for ends that must not return).
class ProgrammEnde {
public:
    explicit ProgrammEnde(bool werfen);
    ~ProgrammEnde();
    int aufrufe = 0;
    int code = -1;

private:
    std::function<void(int)> alt_;
};

// A whole file, empty when it cannot be read.
QByteArray leseDatei(const QString& name);
void schreibeDatei(const QString& name, const QByteArray& inhalt);

} // namespace kolvara::test
