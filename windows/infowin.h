// The info window `info_win`: the program's title and a few lines about it.
#pragma once

#include <QWidget>

namespace kolvara::ui {

class info_win : public QWidget {
    Q_OBJECT
public:
    explicit info_win(QWidget* parent);

public slots:
    void Command1_Click();
};

} // namespace kolvara::ui
