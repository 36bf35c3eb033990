// The high-score list windows `highf` (foxes) and `highh` (hens).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include <QWidget>

#include "game/highscore.h"
#include "game/kol.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace kolvara::ui {

class HighscoreFenster : public QWidget {
    Q_OBJECT

public:
    // Builds the window of the list; it is deleted when it is closed.
    explicit HighscoreFenster(Liste art);

    // Reads the list's file, shows the ten entries and enters a result that
    // waits in `kol`. Uses `kol` only here.
    void Form_Load(Kol& kol);

private:
    void laden();
    void speichern();
    void anzeigen(Kol& kol);
    void einfuegen(std::int16_t punkte, const std::string& siegText);
    void zeigeZeile(int r);

    void name1_Change(std::int16_t Index);
    void ok_Click();
    void Abbruch_Click();

    Liste art_;
    bool kurzesJahr_ = false; // the dates with a two-digit year, so that they fit
    Scoreliste liste_{};
    std::int16_t neuIndex_ = keinEintrag;

    QLabel* Label1_ = nullptr;
    QLabel* Label2_ = nullptr;
    QLabel* Label3_ = nullptr;
    QLabel* Label4_ = nullptr;
    std::array<QLabel*, listenZeilen> datum_{};
    std::array<QLabel*, listenZeilen> score_{};
    std::array<QLabel*, listenZeilen> user_{};
    std::array<QLabel*, listenZeilen> sieg_{};
    std::array<QLineEdit*, listenZeilen> name1_{};
    QPushButton* ok_ = nullptr;
    QPushButton* Abbruch_ = nullptr;
};

} // namespace kolvara::ui
