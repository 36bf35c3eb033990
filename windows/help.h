// The help control `CommonDialog1` of the main window: it opens a help file
// at a topic and returns at once; whatever it shows stays open on its own.
//
// It shows a text file as it is. A file in another format (the old WinHelp
// format among them) is not shown; a message says so. A missing or
// unreadable file, and anything but a regular file in its place, is reported
// in a message with the cause. Every window it opens is modeless.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

namespace kolvara::ui {

class HilfeSteuerung {
public:
    // Commands of ShowHelp; only the topic of a context number is offered.
    enum Befehl { cdlHelpContext = 1 };

    QString HelpFile;
    int HelpCommand = 0;
    int HelpContext = 0;

    // Carries out HelpCommand for HelpFile. A plain file name is looked for in
    // the working folder, then in the program's folder.
    void ShowHelp(QWidget* parent);

    // The window the last ShowHelp opened, while it is open.
    QWidget* fenster() const { return fenster_; }

private:
    void zeige(QWidget* fenster);

    QPointer<QWidget> fenster_;
};

} // namespace kolvara::ui
