// Small pieces every window of the program shares.
#pragma once

#include <functional>

#include <QString>

#include "game/recordfile.h"

class QWidget;

namespace kolvara::ui {

// A game message: application-modal box titled "Kolvara", no icon, one OK.
// Returns when it is closed.
void meldung(QWidget* parent, const QString& text);

// Reports a failed file operation in a message box and ends the program after OK.
[[noreturn]] void dateiFehler(const FileError& fehler);

// How the program ends after a file error; tests replace it with one that throws.
extern std::function<void(int)> programmEnde;

} // namespace kolvara::ui
