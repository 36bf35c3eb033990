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

    // Fills the number labels from the statistics file; it writes nothing to
    // it (a missing file is created empty).
    void Form_Load();

private:
    void Command1_Click();

    QLabel* Spiele_ = nullptr;
    QLabel* abbruch_ = nullptr;
    QLabel* gelernte_ = nullptr;
    QLabel* Zuge_ = nullptr;
    QLabel* Zugaenge_ = nullptr;
    std::array<QLabel*, 14> wert_{};
    QFrame* Lernmodus_ = nullptr;
    QFrame* Frame1_ = nullptr;
    QPushButton* Command1_ = nullptr;
};

} // namespace kolvara::ui
