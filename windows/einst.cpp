/*
 * Runs the settings window: two editable selection lists and two check boxes, filled from the Kol
 * object and handed back to it in a single call when the user accepts. Until then changes live in
 * the widgets alone, so cancelling just closes the window. The window keeps a reference to the Kol
 * object, which must outlive it. Loading comes before the change signals are connected, so filling
 * the fields triggers none of those slots.
 */
#include "windows/einst.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "game/settings.h"
#include "ui/ui.h"

namespace kolvara::ui {

// ---- AuswahlFeld -----------------------------------------------------------

AuswahlFeld::AuswahlFeld(const QStringList& eintraege, QWidget* parent) : QComboBox(parent)
{
    // Has to come first: lineEdit() is null until the box is editable. With no completer and no
    // insertion, typed text is neither extended nor added to the list.
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    addItems(eintraege);
    connect(lineEdit(), &QLineEdit::textEdited, this, &AuswahlFeld::getippt);
}

void AuswahlFeld::getippt(const QString& text)
{
    // Only the whole text in the same case matches; otherwise the index is -1. Typing "Hennen"
    // gives -1 at "Henne" and 1 with the last letter.
    const int index = findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (index == currentIndex())
        return;
    // Changing the index rewrites the field; the user's text stays as typed.
    QLineEdit* feld = lineEdit();
    const int cursor = feld->cursorPosition();
    setCurrentIndex(index);
    if (feld->text() != text) {
        // setText emits textChanged but not textEdited, so this does not call getippt again. It
        // moves the cursor to the end, hence the saved position.
        feld->setText(text);
        feld->setCursorPosition(cursor);
    }
}

// ---- Kontrollfeld ----------------------------------------------------------

Kontrollfeld::Kontrollfeld(const QString& text, QWidget* parent) : QCheckBox(text, parent) {}

int Kontrollfeld::value() const
{
    switch (checkState()) {
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    default: return 0;
    }
}

// Together with value() this carries the number through unchanged for 0, 1 and 2; 2 is the partly
// checked state.
void Kontrollfeld::setValue(int value)
{
    // Values other than 0, 1 and 2 only come from a settings file the program
    // did not write; they are shown as clear.
    if (value == 2) {
        setTristate(true);
        setCheckState(Qt::PartiallyChecked);
    } else {
        setCheckState(value == 1 ? Qt::Checked : Qt::Unchecked);
    }
}

void Kontrollfeld::nextCheckState()
{
    // A click on the partly checked state leads to checked, and from there it toggles between
    // checked and clear. So 2 can be loaded and stored again, but not reached by clicking.
    setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

// ---- Einst -----------------------------------------------------------------

Einst::Einst(Kol& kol, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), kol_(kol)
{
    setObjectName(QStringLiteral("Einst"));
    // Closing the window also deletes it, so it must be created with new, and pointers to it must
    // not be used after close().
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Einstellungen"));
    setWindowIcon(QIcon(henneBild()));
    weiss(this);
    setFont(msSansSerif(8.25));
    // 276 by 167 pixels.
    setFixedSize(px(4140), px(2505));

    breitGenug(label(this, QStringLiteral("Label1"), QStringLiteral("Computer spielt:"), twips(120, 120, 1215, 255)));

    pc_spielt_ =
        new AuswahlFeld({QStringLiteral("Fuchs"), QStringLiteral("Hennen"), QStringLiteral("Fuchs und Hennen")}, this);
    pc_spielt_->setObjectName(QStringLiteral("pc_spielt"));
    pc_spielt_->setGeometry(twips(1560, 120, 2175, 315));

    breitGenug(label(this, QStringLiteral("Spielstärke"), QStringLiteral("Spielstärke:"), twips(120, 600, 975, 255)));

    Staerke_ =
        new AuswahlFeld({QStringLiteral("1 leicht"), QStringLiteral("2 mittel"), QStringLiteral("3 stark")}, this);
    Staerke_->setObjectName(QStringLiteral("Staerke"));
    Staerke_->setGeometry(twips(1560, 600, 2175, 315));

    Lernen_ = new Kontrollfeld(QStringLiteral("Lernmodus (ab Spielstärke 2)"), this);
    Lernen_->setObjectName(QStringLiteral("Lernen"));
    Lernen_->setGeometry(twips(840, 1080, 2415, 255));
    breitGenug(Lernen_);

    Einzelzug_ = new Kontrollfeld(QStringLiteral("Einzelzugmodus"), this);
    Einzelzug_->setObjectName(QStringLiteral("Einzelzug"));
    Einzelzug_->setGeometry(twips(840, 1440, 2655, 255));
    breitGenug(Einzelzug_);

    auto* ok = new QPushButton(QStringLiteral("Übernehmen"), this);
    ok->setObjectName(QStringLiteral("ok"));
    ok->setGeometry(twips(240, 1920, 1335, 375));
    ok->setAutoDefault(false);

    auto* abbruch = new QPushButton(QStringLiteral("Abbrechen"), this);
    abbruch->setObjectName(QStringLiteral("Abbruch"));
    abbruch->setGeometry(twips(1920, 1920, 1575, 375));
    abbruch->setAutoDefault(false);

    setTabOrder(ok, abbruch);
    setTabOrder(abbruch, pc_spielt_);
    setTabOrder(pc_spielt_, Staerke_);
    setTabOrder(Staerke_, Lernen_);
    setTabOrder(Lernen_, Einzelzug_);
    ok->setFocus();

    connect(ok, &QPushButton::clicked, this, &Einst::ok_Click);
    connect(abbruch, &QPushButton::clicked, this, &Einst::Abbruch_Click);

    // Must follow the creation of all four fields and precede the connections below.
    Form_Load();

    connect(pc_spielt_, &QComboBox::currentIndexChanged, this, &Einst::pc_spielt_Click);
    connect(Staerke_, &QComboBox::currentIndexChanged, this, &Einst::Staerke_Click);
    connect(Lernen_, &QCheckBox::stateChanged, this, &Einst::Lernen_Click);
}

void Einst::Form_Load()
{
    // An index outside the list selects no item.
    pc_spielt_->setCurrentIndex(kol_.PC());
    Staerke_->setCurrentIndex(kol_.Staerke());
    Lernen_->setValue(kol_.Lernmodus());
    Einzelzug_->setValue(kol_.Einzelzug());
    // Called directly because no change signal is connected yet. It overrides what was just
    // loaded: a stored strength of 0 with learning mode 1 shows the box clear and disabled, and
    // accepting then stores 0.
    ausgleich();
}

// Learning mode needs strength 2 or 3.
void Einst::ausgleich()
{
    // The index is one less than the number shown, so 0 is "1 leicht". Going back to a higher
    // strength enables the box again but does not bring back an earlier tick.
    if (Staerke_->currentIndex() == 0) {
        Lernen_->setEnabled(false);
        Lernen_->setValue(0);
    } else {
        Lernen_->setEnabled(true);
    }
}

void Einst::ok_Click()
{
    // A file error or lack of memory in here ends in a message box and the program's end, so
    // close() below is reached only once the settings were taken over.
    ausfuehren([this] {
        // The lists pass their index, not the number shown: "3 stark" arrives as 2, and typed text
        // that matches no entry as -1.
        kol_.einstellungenUebernehmen(
            {static_cast<std::int16_t>(pc_spielt_->currentIndex()), static_cast<std::int16_t>(Staerke_->currentIndex()),
             static_cast<std::int16_t>(Lernen_->value()), static_cast<std::int16_t>(Einzelzug_->value())});
    });
    close();
}

void Einst::Abbruch_Click()
{
    close();
}

} // namespace kolvara::ui
