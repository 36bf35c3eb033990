#include "windows/ui.h"

#include <cstdlib>

#include <QMessageBox>

namespace kolvara::ui {

std::function<void(int)> programmEnde = [](int code) { std::_Exit(code); };

void meldung(QWidget* parent, const QString& text)
{
    QMessageBox box(parent);
    box.setWindowTitle(QStringLiteral("Kolvara"));
    box.setIcon(QMessageBox::NoIcon);
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

void dateiFehler(const FileError& fehler)
{
    meldung(nullptr, QString::fromStdString(fehler.what()));
    programmEnde(1);
    std::abort(); // programmEnde does not return
}

} // namespace kolvara::ui
