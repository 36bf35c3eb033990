// The settings dialog `Einst`, opened from the main window's menu.
#include "windows/tests/kolwindow_helper.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include "game/settings.h"
#include "windows/einst.h"

using namespace kolvara;
using namespace kolvara::test;
using kolvara::ui::Einst;
using kolvara::ui::KolWindow;

namespace {

// The handler returns while the dialog is still open, so the tests can work on the returned
// pointer. If a dialog is already open, the same one comes back.
Einst* oeffne(KolWindow& w)
{
    w.Einstellungen_Click();
    return w.einst();
}

// Sends real key events to the edit field, so the combo box reacts as it does to a user. The old
// text is deleted first; an empty text therefore leaves the field empty.
void tippe(QComboBox* feld, const QString& text)
{
    feld->lineEdit()->selectAll();
    QTest::keyClick(feld->lineEdit(), Qt::Key_Delete);
    QTest::keyClicks(feld->lineEdit(), text);
}

// knopf is the button's object name, not its caption: "Abbruch" is the button that reads
// "Abbrechen".
void klicke(Einst* d, const char* knopf)
{
    d->findChild<QPushButton*>(knopf)->click();
}

// Record 1 of "KV.INI" as four numbers.
QList<int> ini()
{
    const QByteArray b = leseDatei("KV.INI");
    QList<int> werte;
    // Joins two bytes, low byte first, and the cast to 16 bits restores the sign: FF FF gives
    // 65535 and then -1. The loop stops after 8 bytes. A shorter file gives fewer than four
    // numbers, and a single last byte is ignored, so a comparison with four values fails.
    for (int i = 0; i + 1 < b.size() && i < 8; i += 2)
        werte << static_cast<std::int16_t>(static_cast<quint8>(b[i]) | (static_cast<quint8>(b[i + 1]) << 8));
    return werte;
}

} // namespace

// The order of the four values is the same throughout: PC, strength, learning mode, single-move
// mode. The first two are list indexes starting at 0, with -1 for no selection; the other two are
// check box values.
class SettingsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ArbeitsOrdner> ordner_;

private slots:
    void init() { ordner_ = std::make_unique<ArbeitsOrdner>(); }
    void cleanup() { ordner_.reset(); }

    void window()
    {
        auto w = zeigeFenster();
        Einst* d = oeffne(*w);
        QVERIFY(d && d->isVisible());
        QCOMPARE(d->windowTitle(), QStringLiteral("Einstellungen"));
        QCOMPARE(d->size(), QSize(276, 167));
        QVERIFY(!(d->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(!d->windowIcon().isNull());
        QCOMPARE(d->palette().color(QPalette::Window), QColor(Qt::white));
        QCOMPARE(d->pc_spielt()->geometry(), QRect(104, 8, 145, 21));
        QCOMPARE(d->Staerke()->geometry(), QRect(104, 40, 145, 21));
        QCOMPARE(d->findChild<QPushButton*>("ok")->text(), QStringLiteral("Übernehmen"));
        QCOMPARE(d->findChild<QPushButton*>("Abbruch")->text(), QStringLiteral("Abbrechen"));
        // The items of both boxes go into one list, so a single comparison covers text, order and
        // number: three players, then three strengths. The casts give both pointers the common
        // type the loop needs.
        QStringList eintraege;
        for (QComboBox* c : {static_cast<QComboBox*>(d->pc_spielt()), static_cast<QComboBox*>(d->Staerke())})
            for (int i = 0; i < c->count(); ++i)
                eintraege << c->itemText(i);
        QCOMPARE(eintraege, (QStringList{"Fuchs", "Hennen", "Fuchs und Hennen", "1 leicht", "2 mittel", "3 stark"}));
        QCOMPARE(d->Lernen()->text(), QStringLiteral("Lernmodus (ab Spielstärke 2)"));
        QCOMPARE(d->Einzelzug()->text(), QStringLiteral("Einzelzugmodus"));
    }

    void loadShowsTheSettings_data()
    {
        QTest::addColumn<QList<int>>("felder");  // PC, Staerke, Lernmodus, Einzelzug
        QTest::addColumn<QList<int>>("anzeige"); // pc_spielt, Staerke, Lernen, Einzelzug
        QTest::addColumn<bool>("lernenAktiv");
        QTest::newRow("all 0") << QList<int>{0, 0, 0, 0} << QList<int>{0, 0, 0, 0} << false;
        QTest::newRow("hens, strength 3, learning") << QList<int>{1, 2, 1, 0} << QList<int>{1, 2, 1, 0} << true;
        // Index 0 is the lowest strength. It disables learning mode and shows it as 0, although 1
        // was stored.
        QTest::newRow("strength 1 clears learning") << QList<int>{2, 0, 1, 1} << QList<int>{2, 0, 0, 1} << false;
        // Without a selected strength the learning box stays enabled and keeps its value; only
        // index 0 blocks it.
        QTest::newRow("no items selected") << QList<int>{-1, -1, 1, 0} << QList<int>{-1, -1, 1, 0} << true;
        QTest::newRow("greyed check boxes") << QList<int>{0, 1, 2, 2} << QList<int>{0, 1, 2, 2} << true;
        // An index outside the list shows as no selection, and a check box value outside 0 to 2
        // shows as 0: 5, 7, 9, -3 becomes -1, -1, 0, 0.
        QTest::newRow("out of range") << QList<int>{5, 7, 9, -3} << QList<int>{-1, -1, 0, 0} << true;
    }

    void loadShowsTheSettings()
    {
        QFETCH(QList<int>, felder);
        QFETCH(QList<int>, anzeige);
        QFETCH(bool, lernenAktiv);
        auto w = zeigeFenster();
        Kol& k = w->kol();
        // The fields are set directly in the running game, so values the dialog could not produce
        // can be tested too. This has to happen before oeffne(), which shows what is stored at
        // that moment.
        intern::PC(k) = static_cast<std::int16_t>(felder[0]);
        intern::Staerke(k) = static_cast<std::int16_t>(felder[1]);
        intern::Lernmodus(k) = static_cast<std::int16_t>(felder[2]);
        intern::Einzelzug(k) = static_cast<std::int16_t>(felder[3]);
        Einst* d = oeffne(*w);
        QCOMPARE((QList<int>{d->pc_spielt()->currentIndex(), d->Staerke()->currentIndex(), d->Lernen()->value(),
                             d->Einzelzug()->value()}),
                 anzeige);
        QCOMPARE(d->Lernen()->isEnabled(), lernenAktiv);
        if (anzeige[0] == -1)
            QCOMPARE(d->pc_spielt()->currentText(), QString());

        // What it shows is what it stores.
        klicke(d, "ok");
        // Pressing "ok" without a change therefore also replaces values that do not fit: the row
        // with 5, 7, 9, -3 leaves -1, -1, 0, 0 in the file, and the game must hold the same.
        QCOMPARE(ini(), anzeige);
        QCOMPARE((QList<int>{k.PC(), k.Staerke(), k.Lernmodus(), k.Einzelzug()}), anzeige);
    }

    void strengthOneTurnsLearningOff()
    {
        auto w = zeigeFenster();
        // Index 2 is "3 stark", so two steps up are needed to reach index 0, where learning mode
        // is blocked.
        intern::Staerke(w->kol()) = 2;
        intern::Lernmodus(w->kol()) = 1;
        Einst* d = oeffne(*w);
        QVERIFY(d->Lernen()->isEnabled());
        d->Staerke()->setFocus();
        QTest::keyClick(d->Staerke(), Qt::Key_Up); // "2 mittel"
        QTest::keyClick(d->Staerke(), Qt::Key_Up); // "1 leicht"
        QCOMPARE(d->Staerke()->currentIndex(), 0);
        QVERIFY(!d->Lernen()->isEnabled());
        QCOMPARE(d->Lernen()->value(), 0);
        QTest::keyClick(d->Staerke(), Qt::Key_Down);
        QCOMPARE(d->Staerke()->currentIndex(), 1);
        QVERIFY(d->Lernen()->isEnabled());
        // Raising the strength enables the box again but does not bring back the 1 it had before.
        QCOMPARE(d->Lernen()->value(), 0);
        // A click ticks it again, and clears it; it never greys it.
        for (int wert : {1, 0, 1}) {
            d->Lernen()->click();
            QCOMPARE(d->Lernen()->value(), wert);
        }
        // Typed text that selects no strength leaves learning mode open.
        tippe(d->Staerke(), "1 leich");
        // "1 leich" is only the start of "1 leicht", so it gives -1 and not 0, and the block for
        // the lowest strength does not apply.
        QCOMPARE(d->Staerke()->currentIndex(), -1);
        QVERIFY(d->Lernen()->isEnabled());
    }

    void typedText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("index");
        QTest::newRow("no item") << "Wolf" << -1;
        QTest::newRow("an item") << "Hennen" << 1;
        // The start of "Fuchs und Hennen" must not be completed to the full item, and in the next
        // row "hennen" must not match "Hennen".
        QTest::newRow("an item's start") << "Fuchs und" << -1;
        QTest::newRow("another case") << "hennen" << -1;
        QTest::newRow("empty") << "" << -1;
    }

    // Typed text selects an item only when it is that item's text; it is never added.
    void typedText()
    {
        QFETCH(QString, text);
        QFETCH(int, index);
        auto w = zeigeFenster();
        Einst* d = oeffne(*w);
        // A widget has the keyboard focus only in an active window, so the test waits for
        // activation before it relies on hasFocus().
        QApplication::setActiveWindow(d);
        QVERIFY(QTest::qWaitForWindowActive(d));
        QComboBox* pc = d->pc_spielt();
        pc->setFocus();
        QVERIFY(pc->hasFocus());
        QCOMPARE(pc->currentIndex(), 0);
        tippe(pc, text);
        QCOMPARE(pc->currentIndex(), index);
        QCOMPARE(pc->currentText(), text);
        // Return is where an editable combo box by default adds unknown text to its list. The
        // index must stay as it was and the count must stay at 3.
        QTest::keyClick(pc->lineEdit(), Qt::Key_Return);
        QCOMPARE(pc->currentIndex(), index);
        QCOMPARE(pc->count(), 3);
        // Losing the focus ends the editing in a second way, so index and count are checked once
        // more.
        d->findChild<QPushButton*>("ok")->setFocus(); // the field loses the focus
        QVERIFY(!pc->hasFocus());
        QCOMPARE(pc->currentIndex(), index);
        QCOMPARE(pc->count(), 3);
    }

    // A typed text that selects nothing stores -1; the panel keeps its text and
    // the dialog opens next time with an empty field.
    void typedTextStoresMinusOne()
    {
        // The stored settings must be in place before the window starts: index 1 is "Hennen",
        // index 2 the highest strength.
        einstellungen(1, 2);
        auto w = zeigeFenster();
        Einst* d = oeffne(*w);
        tippe(d->pc_spielt(), "Wolf");
        klicke(d, "ok");
        QCOMPARE(w->kol().PC(), -1);
        QCOMPARE(ini(), (QList<int>{-1, 2, 0, 0}));
        // There is no player name for -1, so the panel still shows the one from start-up.
        QCOMPARE(w->spielfeld()->panelText(1), QStringLiteral("PC spielt Hennen"));
        QTRY_VERIFY(!w->einst());

        d = oeffne(*w);
        QCOMPARE(d->pc_spielt()->currentIndex(), -1);
        QCOMPARE(d->pc_spielt()->currentText(), QString());
        // The strength was not touched and is stored next to the -1, so it comes back as 2.
        QCOMPARE(d->Staerke()->currentIndex(), 2);
    }

    // "Übernehmen" applies, stores (also when nothing changed), writes the
    // panels and closes; the game in progress goes on from where it is.
    void applyStoresAndCloses()
    {
        auto w = zeigeFenster();
        w->Neu_Click();
        Meldungen meldungen;
        ziehe(*w, 5, 17);
        // auto makes a copy, so the comparison at the end is with the places as they were after
        // this move, not with the live state.
        const auto plaetze = w->kol().figurPlatz();
        const int positionen = w->kol().zugnummer();

        // With the file gone, the four zeros read below can only come from this "ok", even though
        // no setting was changed.
        QFile::remove("KV.INI");
        Einst* d = oeffne(*w);
        klicke(d, "ok");
        QCOMPARE(ini(), (QList<int>{0, 0, 0, 0}));
        QTRY_VERIFY(!w->einst());

        d = oeffne(*w);
        d->pc_spielt()->setCurrentIndex(2);
        // The strength must be raised before learning mode is clicked: at index 0 that box is
        // disabled and would ignore the click.
        d->Staerke()->setCurrentIndex(1);
        d->Lernen()->click();
        d->Einzelzug()->click();
        klicke(d, "ok");
        QCOMPARE(ini(), (QList<int>{2, 1, 1, 1}));
        Kol& k = w->kol();
        QCOMPARE((QList<int>{k.PC(), k.Staerke(), k.Lernmodus(), k.Einzelzug()}), (QList<int>{2, 1, 1, 1}));
        QCOMPARE(w->spielfeld()->panelText(1), QStringLiteral("PC spielt Fuchs und Hennen"));
        // The panel counts from 1, so index 1 reads "Spielstärke 2".
        QCOMPARE(w->spielfeld()->panelText(2), QStringLiteral("Spielstärke 2"));
        // The dialog is hidden at once, while einst() may become null only after the event loop
        // has run; hence the polling in the next line.
        QVERIFY(!d->isVisible());
        QTRY_VERIFY(!w->einst());
        // Places and move number must be unchanged: applying settings does not restart the game.
        QCOMPARE(k.figurPlatz(), plaetze);
        QCOMPARE(k.zugnummer(), positionen);
        QCOMPARE(meldungen.texte, QStringList());
    }

    void cancelAppliesNothing_data()
    {
        QTest::addColumn<bool>("titelleiste");
        QTest::newRow("Abbrechen") << false;
        QTest::newRow("title bar") << true;
    }

    void cancelAppliesNothing()
    {
        QFETCH(bool, titelleiste);
        einstellungen(1, 2, 1, 0);
        auto w = zeigeFenster();
        // The bytes are kept before the dialog opens, so any write on the way out that changes the
        // file would show.
        const QByteArray vorher = leseDatei("KV.INI");
        Einst* d = oeffne(*w);
        // All these choices differ from the stored 1, 2, 1, 0. Strength 0 also clears learning
        // mode in the dialog, so all four values would change if they were applied.
        d->pc_spielt()->setCurrentIndex(0);
        d->Staerke()->setCurrentIndex(0);
        d->Einzelzug()->click();
        // close() stands for the title bar and has to discard the choices just as the button does.
        if (titelleiste)
            d->close();
        else
            klicke(d, "Abbruch");
        QTRY_VERIFY(!w->einst());
        Kol& k = w->kol();
        QCOMPARE((QList<int>{k.PC(), k.Staerke(), k.Lernmodus(), k.Einzelzug()}), (QList<int>{1, 2, 1, 0}));
        QCOMPARE(leseDatei("KV.INI"), vorher);
        QCOMPARE(w->spielfeld()->panelText(1), QStringLiteral("PC spielt Hennen"));
        QCOMPARE(w->spielfeld()->panelText(2), QStringLiteral("Spielstärke 3"));
    }

    // Opening it again while it is open keeps it and the choices made in it.
    void existsOnce()
    {
        auto w = zeigeFenster();
        Einst* d = oeffne(*w);
        d->pc_spielt()->setCurrentIndex(2);
        QCOMPARE(oeffne(*w), d);
        QCOMPARE(w->findChildren<Einst*>().size(), 1);
        // The choice is still 2 while the stored value is 0, so the second call has not reloaded
        // the settings.
        QCOMPARE(d->pc_spielt()->currentIndex(), 2);
        klicke(d, "Abbruch");
        QTRY_COMPARE(w->findChildren<Einst*>().size(), 0);
        d = oeffne(*w);
        // After a cancel the new dialog starts from the stored 0; the 2 chosen before is gone.
        QCOMPARE(d->pc_spielt()->currentIndex(), 0);
    }

    void storeFailureEndsTheProgram()
    {
        auto w = zeigeFenster();
        Einst* d = oeffne(*w);
        // The file must go first, because mkdir() fails on a name that is taken. Both steps come
        // after the window has opened, so the folder blocks the storing and not the start-up.
        QFile::remove("KV.INI");
        QVERIFY(QDir::current().mkdir("KV.INI"));
        Meldungen meldungen;
        ProgrammEnde ende(true);
        // Calls the handler directly instead of clicking the button, because Qt does not support
        // exceptions that pass through its signal and event code.
        QVERIFY_THROWS_EXCEPTION(Programmende, d->ok_Click());
        QCOMPARE(ende.code, 1);
        QCOMPARE(meldungen.texte.size(), 1);
        // Only the start is compared, so the test does not depend on which step fails or which
        // cause the system reports for a folder.
        QVERIFY(meldungen.texte[0].startsWith(QStringLiteral("Fehler bei der Datei \"KV.INI\"")));
    }
};

QTEST_MAIN(SettingsTest)
#include "settings_test.moc"
