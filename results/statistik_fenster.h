// The statistics window `stat_form`: the counters of "KV.sta" as numbers.
#pragma once

#include <array>

#include <QWidget>

class QFrame;
class QLabel;
class QPushButton;

namespace kolvara::ui {

class StatistikFenster : public QWidget {
    Q_OBJECT

public:
    // Builds the window; it is deleted when it is closed.
    StatistikFenster();

    // Fills the number labels from the statistics file, which it only reads.
    void Form_Load();

private:
    void Command1_Click();

    QLabel* Spiele = nullptr;
    QLabel* abbruch = nullptr;
    QLabel* gelernte = nullptr;
    QLabel* Zuge = nullptr;
    QLabel* Zugaenge = nullptr;
    std::array<QLabel*, 14> wert{};
    QFrame* Lernmodus = nullptr;
    QFrame* Frame1 = nullptr;
    QPushButton* Command1 = nullptr;
};

} // namespace kolvara::ui
