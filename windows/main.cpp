// Kolvara: starts the main window; its load handler sets up the game.
#include <QApplication>

#include "windows/kolwindow.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    kolvara::ui::KolWindow kol;
    kol.show();
    return app.exec();
}
