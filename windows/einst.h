// The settings dialog `Einst`: the side the computer plays, the strength,
// learning mode and single-move mode. "Übernehmen" applies them to the main
// window, stores them in "KV.INI" and writes status-bar panels 1 and 2.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QWidget>

#include "game/kol.h"

namespace kolvara::ui {

// An editable drop-down combo box whose selected index is -1 while its text
// selects no item. Typed text is never added to the list; text that equals an
// item's text selects that item.
class AuswahlFeld : public QComboBox {
    Q_OBJECT
public:
    AuswahlFeld(const QStringList& eintraege, QWidget* parent);

private:
    void getippt(const QString& text);
};

// A check box with the values 0 clear, 1 ticked, 2 greyed; a click makes it
// ticked or clear, never greyed.
class Kontrollfeld : public QCheckBox {
    Q_OBJECT
public:
    Kontrollfeld(const QString& text, QWidget* parent);
    int value() const;
    void setValue(int value);

protected:
    void nextCheckState() override;
};

class Einst : public QWidget {
    Q_OBJECT
public:
    Einst(Kol& kol, QWidget* parent);

    AuswahlFeld* pc_spielt() const { return pc_spielt_; }
    AuswahlFeld* Staerke() const { return Staerke_; }
    Kontrollfeld* Lernen() const { return Lernen_; }
    Kontrollfeld* Einzelzug() const { return Einzelzug_; }

public slots:
    void ok_Click();
    void Abbruch_Click();

private:
    void Form_Load();
    void ausgleich();
    void pc_spielt_Click() { ausgleich(); }
    void Staerke_Click() { ausgleich(); }
    void Lernen_Click() { ausgleich(); }

    Kol& kol_;
    AuswahlFeld* pc_spielt_;
    AuswahlFeld* Staerke_;
    Kontrollfeld* Lernen_;
    Kontrollfeld* Einzelzug_;
};

} // namespace kolvara::ui
