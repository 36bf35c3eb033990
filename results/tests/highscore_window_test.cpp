// The high-score list windows, driven through their controls.
#include <cmath>
#include <limits>
#include <memory>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "game/highscore.h"
#include "game/tests/test_access.h"
#include "results/fenster.h"
#include "results/results.h"
#include "ui/tests/test_helper.h"
#include "ui/ui.h"

using namespace kolvara;
using intern = kolvara::KolTestAccess;
using kolvara::test::leseDatei;
using kolvara::test::schreibeDatei;

// Lets a Liste be a column of the test data, so that one test body runs for both lists through
// QFETCH.
Q_DECLARE_METATYPE(kolvara::Liste)

namespace {

// Builds one entry in its file form: 8 bytes date, 2 bytes points, 15 bytes name and 4 bytes win
// text, 29 in all. The tests rely on these offsets: the name starts at byte 10, the win text at
// byte 25. Shorter texts are filled up with blanks.
QByteArray satz(double datum, std::int16_t punkte, std::string_view name, std::string_view sieg)
{
    Scoresatz s;
    s.spielDatum = datum;
    s.punktzahl = punkte;
    s.spielerName = festerText<15>(name);
    s.siegText = festerText<4>(sieg);
    QByteArray b(static_cast<qsizetype>(scoresatzLaenge), '\0');
    packeScoresatz(s, reinterpret_cast<std::uint8_t*>(b.data()));
    return b;
}

// Ten entries with 1000, 900, ..., 100 points, named "Name0" to "Name9".
QByteArray zehnEintraege()
{
    QByteArray b;
    for (int r = 0; r < 10; ++r)
        b += satz(30000 + r, static_cast<std::int16_t>(1000 - 100 * r), "Name" + std::to_string(r), "Nein");
    return b;
}

// r counts from 1 while the window's rows count from 0: record 6 is row 5 and starts at byte 145.
QByteArray record(const QByteArray& datei, int r)
{
    return datei.mid((r - 1) * 29, 29);
}

const char* dateiName(Liste l)
{
    return scoreDatei(l);
}

// Finds the window as a user would, by what is visible, so a closed window whose deletion is still
// pending is not found. Two visible windows of one list also give null, which makes the caller's
// check fail.
QWidget* offenesFenster(Liste l)
{
    const QString name = l == Liste::highf ? QStringLiteral("highf") : QStringLiteral("highh");
    QWidget* gefunden = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible()) {
            if (gefunden)
                return nullptr; // never two at once
            gefunden = w;
        }
    return gefunden;
}

// A missing label gives a text that names it, so the comparison fails with a readable message
// instead of a null pointer being used.
QString text(QWidget* fenster, const QString& name)
{
    auto* l = fenster->findChild<QLabel*>(name);
    return l ? l->text() : QStringLiteral("<no label %1>").arg(name);
}

QLineEdit* namensfeld(QWidget* fenster, int r)
{
    return fenster->findChild<QLineEdit*>(QStringLiteral("name1(%1)").arg(r));
}

QPushButton* knopf(QWidget* fenster, const char* name)
{
    return fenster->findChild<QPushButton*>(QLatin1String(name));
}

// isVisible also needs the window itself to be visible, so this counts boxes only while the list
// is open.
int sichtbareNamensfelder(QWidget* fenster)
{
    int n = 0;
    for (int r = 0; r < 10; ++r)
        n += namensfeld(fenster, r)->isVisible() ? 1 : 0;
    return n;
}

// The name of a freshly entered result as its label shows it: the 15-byte field filled with
// blanks, not an empty text.
const QString blanks15(15, u' ');

// Types a text key by key, as a keyboard delivers characters that QTest's
// key clicks cannot carry; a surrogate pair comes as one key.
void tippe(QWidget* ziel, const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype n = text[i].isHighSurrogate() ? 2 : 1;
        const QString zeichen = text.mid(i, n);
        i += n - 1;
        // The line edit inserts the text carried by the event, so the key code does not matter.
        // sendEvent delivers at once, and each character has reached the box, and through
        // textChanged the list, before the next one is sent.
        QKeyEvent druck(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, zeichen);
        QKeyEvent los(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, zeichen);
        QApplication::sendEvent(ziel, &druck);
        QApplication::sendEvent(ziel, &los);
    }
}

} // namespace

// Each test runs in an empty temporary directory with a new Kol. The usual path is to write a
// score file if one is needed, set up a finished game with spielZuEnde, open the list with zeige,
// work its controls, and then compare the labels, the bytes of the file and whether the result
// still waits in kol_. Helpers find the controls by object name, so the names set by the window
// are part of what is tested.
class HighscoreFensterTest : public QObject {
    Q_OBJECT

    // For the whole run: every message box is answered, and the program's end
    // after a file error is thrown.
    test::Meldungen meldungen_;
    test::ProgrammEnde ende_{true};
    std::unique_ptr<QTemporaryDir> dir_;
    QString altesVerzeichnis_;
    // Declared before kol_, which is built from them, so that they are destroyed after it.
    NullScreen screen_;
    StdRandom random_;
    std::unique_ptr<Kol> kol_;

    // Puts kol_ straight into the state after a finished game, without playing one. The next list
    // that is newly opened may then pick the result up; fuchs_null matters only for the fox list.
    void spielZuEnde(std::int16_t score, const char* sieg, bool fuchs_null = false)
    {
        intern::sw_spielende(*kol_) = true;
        intern::score(*kol_) = score;
        intern::u_is_sieger(*kol_) = sieg;
        intern::fuchs_null(*kol_) = fuchs_null;
    }

    // Goes through the public function, so it may also raise a window that is already open.
    // Returns null when no window, or more than one, is visible afterwards.
    QWidget* zeige(Liste l)
    {
        ui::zeigeHighscore(l, *kol_);
        return offenesFenster(l);
    }

private slots:
    // Runs before each test and before each of its data rows. The score files are opened by
    // relative names, so changing the current directory gives every run its own files; the old
    // directory has to be noted before the change.
    void init()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        altesVerzeichnis_ = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir_->path()));
        kol_ = std::make_unique<Kol>(screen_, random_);
        intern::u_is_sieger(*kol_) = "    ";
    }

    void cleanup()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            w->close();
        // Closing only schedules the deletion. Sending the deferred deletes here destroys the
        // windows now, which also empties the pointers in results.cpp, so that no window reaches
        // the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The directory is left before it is removed, because some systems refuse to delete the
        // current directory.
        QDir::setCurrent(altesVerzeichnis_);
        dir_.reset();
    }

    void missingFileShowsTenEmptyRowsAndOkWritesZeros_data()
    {
        QTest::addColumn<Liste>("liste");
        QTest::newRow("highf") << Liste::highf;
        QTest::newRow("highh") << Liste::highh;
    }
    void missingFileShowsTenEmptyRowsAndOkWritesZeros()
    {
        QFETCH(Liste, liste);
        QWidget* w = zeige(liste);
        QVERIFY(w);
        // Reading a missing list creates its file, but leaves it empty; the ten records appear
        // only when OK saves them.
        QVERIFY(QFile::exists(dateiName(liste)));
        QCOMPARE(leseDatei(dateiName(liste)).size(), 0);
        for (int r = 0; r < 10; ++r) {
            // An entry that is all zeros has day part 0, so only the time is shown. Its texts
            // begin with a NUL and are therefore shown empty, unlike blank-filled ones.
            QCOMPARE(text(w, QStringLiteral("datum(%1)").arg(r)), QStringLiteral("00:00:00"));
            QCOMPARE(text(w, QStringLiteral("score(%1)").arg(r)), QStringLiteral("0"));
            QCOMPARE(text(w, QStringLiteral("user(%1)").arg(r)), QString());
            QCOMPARE(text(w, QStringLiteral("sieg(%1)").arg(r)), QString());
        }
        QCOMPARE(sichtbareNamensfelder(w), 0);
        // With no result entered, the name box of row 0 stays hidden and the focus falls to OK.
        QCOMPARE(w->focusWidget(), knopf(w, "ok"));

        QTest::mouseClick(knopf(w, "ok"), Qt::LeftButton);
        QVERIFY(!offenesFenster(liste));
        // Ten records of 29 bytes, all zero.
        QCOMPARE(leseDatei(dateiName(liste)), QByteArray(290, '\0'));
    }

    void firstResultGoesToRowZeroWithTodaysDate_data()
    {
        QTest::addColumn<Liste>("liste");
        QTest::newRow("highf") << Liste::highf;
        QTest::newRow("highh") << Liste::highh;
    }
    void firstResultGoesToRowZeroWithTodaysDate()
    {
        QFETCH(Liste, liste);
        spielZuEnde(423, "Ja");
        // The day is taken before and after the window opens, since midnight may pass in between;
        // the stored record may match either one.
        const double vorher = ui::ergebnis::heute();
        QWidget* w = zeige(liste);
        const double nachher = ui::ergebnis::heute();
        QVERIFY(w);
        QVERIFY(!kol_->sw_spielende());
        QVERIFY(namensfeld(w, 0)->isVisible());
        QCOMPARE(sichtbareNamensfelder(w), 1);
        QCOMPARE(w->focusWidget(), namensfeld(w, 0));
        QVERIFY(namensfeld(w, 0)->text().isEmpty());
        QCOMPARE(text(w, "datum(0)"), QDate::currentDate().toString(QStringLiteral("dd.MM.yy")));
        QCOMPARE(text(w, "score(0)"), QStringLiteral("423"));
        // The win text has four characters in its field, so "Ja" comes back with two blanks.
        QCOMPARE(text(w, "sieg(0)"), QStringLiteral("Ja  "));
        QCOMPARE(text(w, "user(0)"), blanks15);

        QTest::keyClicks(namensfeld(w, 0), QStringLiteral("Hans"));
        QTest::mouseClick(knopf(w, "ok"), Qt::LeftButton);
        const QByteArray datei = leseDatei(dateiName(liste));
        QCOMPARE(datei.size(), 290);
        const QByteArray erster = record(datei, 1);
        QVERIFY(erster == satz(vorher, 423, "Hans", "Ja") || erster == satz(nachher, 423, "Hans", "Ja"));
        // The other nine records stay zero: the new entry only pushed empty ones down.
        QCOMPARE(datei.mid(29), QByteArray(9 * 29, '\0'));
    }

    void resultIsEnteredOnlyWhenItWaits_data()
    {
        QTest::addColumn<Liste>("liste");
        QTest::addColumn<bool>("sw");
        QTest::addColumn<int>("score");
        QTest::addColumn<bool>("fuchsNull");
        QTest::addColumn<bool>("eingetragen");
        // The first two rows differ in the list: with fuchs_null set, the fox list refuses 403
        // points, while the hen list takes 237. The other rows show that 0 or negative points, or
        // a game that has not ended, are not entered either.
        QTest::newRow("foxes after the must-jump end") << Liste::highf << true << 403 << true << false;
        QTest::newRow("hens ignore fuchs_null") << Liste::highh << true << 237 << true << true;
        QTest::newRow("no points") << Liste::highh << true << 0 << false << false;
        QTest::newRow("negative points") << Liste::highf << true << -5 << false << false;
        QTest::newRow("no finished game") << Liste::highh << false << 300 << false << false;
    }
    void resultIsEnteredOnlyWhenItWaits()
    {
        QFETCH(Liste, liste);
        QFETCH(bool, sw);
        QFETCH(int, score);
        QFETCH(bool, fuchsNull);
        QFETCH(bool, eingetragen);
        spielZuEnde(static_cast<std::int16_t>(score), "Ja", fuchsNull);
        // Set after spielZuEnde, which always sets it to true.
        intern::sw_spielende(*kol_) = sw;
        QWidget* w = zeige(liste);
        QVERIFY(w);
        // The file is missing, so all ten entries hold 0 points and a result that is taken can
        // only land in row 0.
        QCOMPARE(namensfeld(w, 0)->isVisible(), eingetragen);
        QCOMPARE(text(w, "score(0)"), eingetragen ? QString::number(score) : QStringLiteral("0"));
        // Cleared when the result was entered, kept when the list did not take it.
        QCOMPARE(kol_->sw_spielende(), sw && !eingetragen);
    }

    void scoreBelowAllTenChangesNothingButClearsTheWait()
    {
        const QByteArray vorher = zehnEintraege();
        schreibeDatei("KVH.sco", vorher);
        // One point less than the last entry's 100, so no row is found. The result is picked up
        // all the same and will not be offered again.
        spielZuEnde(99, "Ja");
        QWidget* w = zeige(Liste::highh);
        QVERIFY(w);
        QVERIFY(!kol_->sw_spielende());
        QCOMPARE(sichtbareNamensfelder(w), 0);
        QCOMPARE(text(w, "score(9)"), QStringLiteral("100"));
        QCOMPARE(text(w, "user(9)"), QStringLiteral("Name9") + QString(10, u' '));
        QCOMPARE(w->focusWidget(), knopf(w, "ok"));
        QTest::mouseClick(knopf(w, "ok"), Qt::LeftButton);
        // Saving an unchanged list must give back the same bytes, so this also checks that reading
        // and writing an entry lose nothing.
        QCOMPARE(leseDatei("KVH.sco"), vorher);
    }

    void equalScoreGoesAboveAndTheNameBoxEditsOnlyItsRow()
    {
        const QByteArray vorher = zehnEintraege();
        schreibeDatei("KVF.sco", vorher);
        // Row 5 already has 1000 - 5 * 100 = 500 points. The new result takes row 5, the old entry
        // moves to row 6, and the last one with 100 points drops out.
        spielZuEnde(500, "Nein");
        QWidget* w = zeige(Liste::highf);
        QVERIFY(w);
        QVERIFY(namensfeld(w, 5)->isVisible());
        QCOMPARE(sichtbareNamensfelder(w), 1);
        // The focus does not go to a box below row 0.
        QCOMPARE(w->focusWidget(), knopf(w, "ok"));
        const QStringList punkte = {"1000", "900", "800", "700", "600", "500", "500", "400", "300", "200"};
        for (int r = 0; r < 10; ++r)
            QCOMPARE(text(w, QStringLiteral("score(%1)").arg(r)), punkte[r]);
        QCOMPARE(text(w, "user(6)"), QStringLiteral("Name5") + QString(10, u' '));
        QCOMPARE(text(w, "sieg(5)"), QStringLiteral("Nein"));
        QCOMPARE(text(w, "user(5)"), blanks15);

        // 18 characters are typed. The box keeps them all, while the entry takes only the first
        // 15, up to "o".
        QTest::keyClicks(namensfeld(w, 5), QStringLiteral("Abcdefghijklmnopqr"));
        QCOMPARE(namensfeld(w, 5)->text(), QStringLiteral("Abcdefghijklmnopqr"));
        // The label under the box is not updated.
        QCOMPARE(text(w, "user(5)"), blanks15);
        QTest::mouseClick(knopf(w, "ok"), Qt::LeftButton);

        const QByteArray datei = leseDatei("KVF.sco");
        QCOMPARE(datei.size(), 290);
        QCOMPARE(datei.left(5 * 29), vorher.left(5 * 29));
        // Skipping 10 bytes passes over date and points, leaving the 15 bytes of the name directly
        // followed by the 4 of the win text.
        QCOMPARE(record(datei, 6).mid(10), QByteArray("Abcdefghijklmno") + QByteArray("Nein"));
        // The rows below moved down, the old row 9 is gone.
        QCOMPARE(datei.mid(6 * 29), vorher.mid(5 * 29, 4 * 29));
    }

    void closingWithoutOkStoresNothing_data()
    {
        QTest::addColumn<bool>("abbruch");
        QTest::newRow("Abbruch") << true;
        QTest::newRow("title bar") << false;
    }
    void closingWithoutOkStoresNothing()
    {
        QFETCH(bool, abbruch);
        const QByteArray vorher = zehnEintraege();
        schreibeDatei("KVH.sco", vorher);
        // 2000 points beat every entry, so the result stands in row 0 of the window, but only in
        // its copy of the list. The file changes when OK is clicked and not before.
        spielZuEnde(2000, "Ja");
        QWidget* w = zeige(Liste::highh);
        QVERIFY(w);
        QCOMPARE(text(w, "score(0)"), QStringLiteral("2000"));
        QTest::keyClicks(namensfeld(w, 0), QStringLiteral("Gewinner"));
        if (abbruch)
            QTest::mouseClick(knopf(w, "Abbruch"), Qt::LeftButton);
        else
            w->close();
        QVERIFY(!offenesFenster(Liste::highh));
        QCOMPARE(leseDatei("KVH.sco"), vorher);
        // The result was taken from kol_ when the list opened, so closing without OK loses it.
        // Opened again, the list shows the old 1000 points on top and offers no name box.
        QVERIFY(!kol_->sw_spielende());

        w = zeige(Liste::highh);
        QVERIFY(w);
        QCOMPARE(text(w, "score(0)"), QStringLiteral("1000"));
        QCOMPARE(sichtbareNamensfelder(w), 0);
    }

    void openListIsOnlyRaisedAndTakesNothing()
    {
        QWidget* w = zeige(Liste::highh);
        QVERIFY(w);
        // The file and the waiting result both change behind the open window, so that a reload or
        // a second pick-up would show in the checks below.
        schreibeDatei("KVH.sco", zehnEintraege());
        spielZuEnde(300, "Ja");

        QCOMPARE(zeige(Liste::highh), w);
        // The file is not read again.
        QCOMPARE(text(w, "score(0)"), QStringLiteral("0"));
        QCOMPARE(sichtbareNamensfelder(w), 0);
        // Raising an open window does not call Form_Load, so the result goes on waiting.
        QVERIFY(kol_->sw_spielende());

        // The other list, loaded now, takes the waiting result.
        QWidget* f = zeige(Liste::highf);
        QVERIFY(f);
        QVERIFY(namensfeld(f, 0)->isVisible());
        QCOMPARE(text(f, "score(0)"), QStringLiteral("300"));
        QVERIFY(!kol_->sw_spielende());
    }

    void closedListIsLoadedAnew()
    {
        // No file exists yet, so this first window shows zeros; the 1000 points checked below can
        // come only from a new read. The closed window's pointer may still be set at that moment,
        // which is why visibility decides whether a list counts as open.
        QWidget* w = zeige(Liste::highh);
        QVERIFY(w);
        QTest::mouseClick(knopf(w, "Abbruch"), Qt::LeftButton);
        // Shown again before the closed window is deleted.
        schreibeDatei("KVH.sco", zehnEintraege());
        QWidget* neu = zeige(Liste::highh);
        QVERIFY(neu);
        QCOMPARE(text(neu, "score(0)"), QStringLiteral("1000"));
    }

    void enterAndEscapeDoNothing()
    {
        spielZuEnde(100, "Ja");
        QWidget* w = zeige(Liste::highf);
        QVERIFY(w);
        // Every kind of target gets all three keys: the name box, both buttons while they have the
        // focus, and the window itself.
        for (QWidget* ziel : {static_cast<QWidget*>(namensfeld(w, 0)), static_cast<QWidget*>(knopf(w, "ok")),
                              static_cast<QWidget*>(knopf(w, "Abbruch")), w}) {
            ziel->setFocus();
            for (Qt::Key taste : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
                QTest::keyClick(ziel, taste);
        }
        QCOMPARE(offenesFenster(Liste::highf), w);
        // Opening the list created the file empty, and OK would have written 290 bytes, so size 0
        // shows that no key set off a save.
        QCOMPARE(leseDatei("KVF.sco").size(), 0);
    }

    void tabOrderStartsWithRowZeroThenTheButtons()
    {
        QWidget* w = zeige(Liste::highh);
        QVERIFY(w);
        // Twelve controls: the box of row 0, the two buttons, then the boxes of rows 1 to 9.
        QList<QWidget*> erwartet = {namensfeld(w, 0), knopf(w, "ok"), knopf(w, "Abbruch")};
        for (int r = 1; r < 10; ++r)
            erwartet << namensfeld(w, r);
        QList<QWidget*> kette;
        QWidget* x = namensfeld(w, 0);
        do {
            // The chain also runs through the labels and the window itself, which the tab key does
            // not stop at. Hidden boxes still count here, because the focus policy is asked and
            // not the visibility.
            if (x->focusPolicy() & Qt::TabFocus)
                kette << x;
            x = x->nextInFocusChain();
        } while (x != namensfeld(w, 0) && kette.size() <= erwartet.size());
        QCOMPARE(kette, erwartet);
    }

    void namesAreStoredInWindows1252()
    {
        spielZuEnde(100, "Ja");
        QWidget* w = zeige(Liste::highh);
        QVERIFY(w);
        // The umlaut, the euro sign and the sharp s each have one byte in the code page. The
        // emoji, a surrogate pair, and the A with macron have none and give one "?" each. That
        // makes 11 bytes, and four blanks fill the field.
        tippe(namensfeld(w, 0), QString::fromUtf8("Jürgen€ß😀Āx"));
        QTest::mouseClick(knopf(w, "ok"), Qt::LeftButton);
        QCOMPARE(record(leseDatei("KVH.sco"), 1).mid(10, 15), QByteArray("J\xFCrgen\x80\xDF??x    ", 15));

        w = zeige(Liste::highh);
        QVERIFY(w);
        // The characters that could not be stored stay "?" after reading; the others come back
        // unchanged, together with the blanks.
        QCOMPARE(text(w, "user(0)"), QString::fromUtf8("Jürgen€ß??x    "));
    }

    void storedTextsShowUpToTheirFirstNul()
    {
        QByteArray b = satz(37622, 7, "", "");
        // Both replacements keep the field lengths, 15 and 4 bytes, so the record stays 29 bytes
        // long. The explicit lengths are needed because the literals contain a NUL, at which they
        // would otherwise end.
        b.replace(10, 15, QByteArray("M\xFCller\0Rest....", 15));
        b.replace(25, 4, QByteArray("Ja\0x", 4));
        QByteArray keinDatum = satz(std::numeric_limits<double>::quiet_NaN(), 5, "Nan", "Nein");
        // Only two records are written, so the file also ends before the tenth entry.
        schreibeDatei("KVF.sco", b + keinDatum);
        QWidget* w = zeige(Liste::highf);
        QVERIFY(w);
        QCOMPARE(text(w, "user(0)"), QString::fromUtf8("Müller"));
        QCOMPARE(text(w, "sieg(0)"), QStringLiteral("Ja"));
        QCOMPARE(text(w, "datum(0)"), QStringLiteral("01.01.03"));
        // A value that is no date leaves just its own label empty; the points of the same row are
        // still shown.
        QCOMPARE(text(w, "datum(1)"), QString());
        QCOMPARE(text(w, "score(1)"), QStringLiteral("5"));
    }

    void dateTexts_data()
    {
        QTest::addColumn<double>("wert");
        QTest::addColumn<QString>("text");
        const double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("never filled") << 0.0 << "00:00:00";
        QTest::newRow("day alone") << 37622.0 << "01.01.03";
        // The fraction is the part of the day: 0.75 * 24 gives 18:00.
        QTest::newRow("day and time") << 37622.75 << "01.01.03 18:00:00";
        QTest::newRow("time alone") << 0.5 << "12:00:00";
        // The whole part counts days back from 30 December 1899, but the fraction still counts
        // forward from midnight: -1.25 is day -1 at 0.25 of a day, 29 December at 06:00.
        QTest::newRow("negative") << -1.25 << "29.12.99 06:00:00";
        // 31 December 9999; one day more is no longer a date and gives an empty text.
        QTest::newRow("last day") << 2958465.0 << "31.12.99";
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << "";
        QTest::newRow("infinite") << inf << "";
        QTest::newRow("minus infinite") << -inf << "";
        QTest::newRow("past the last day") << 2958466.0 << "";
        QTest::newRow("huge") << 1e300 << "";
    }
    void dateTexts()
    {
        QFETCH(double, wert);
        QFETCH(QString, text);
        QCOMPARE(ui::ergebnis::datumText(wert), text);
    }

    void fileErrorIsReportedAndEndsTheProgram()
    {
        // A directory with the list's name cannot be opened as a file, which forces the error.
        QVERIFY(QDir().mkdir("KVH.sco"));
        // The recorder lives for the whole run, so texts from earlier tests must not be counted.
        meldungen_.texte.clear();
        spielZuEnde(100, "Ja");
        bool beendet = false;
        try {
            ui::zeigeHighscore(Liste::highh, *kol_);
        } catch (const test::Programmende&) {
            beendet = true;
        }
        QVERIFY(beendet);
        QCOMPARE(meldungen_.texte.size(), 1);
        QVERIFY(meldungen_.texte[0].contains(QStringLiteral("KVH.sco")));
        // The exception leaves zeigeHighscore during loading, before the window is brought
        // forward, and the half-loaded window is deleted on the way out.
        QVERIFY(!offenesFenster(Liste::highh));
    }

    void layoutOfBothWindows_data()
    {
        QTest::addColumn<Liste>("liste");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QSize>("groesse");
        QTest::addColumn<QRect>("score2");
        QTest::addColumn<QRect>("user9");
        QTest::addColumn<QRect>("abbruch");
        QTest::addColumn<bool>("maximieren");
        // The sizes are the window's twips divided by 15: a client area of 4680 by 4830 gives 312
        // by 322 pixels. Row 2 of the points and row 9 of the names are checked because their
        // labels can have a width of their own: 615 twips instead of 495 for the hens' points,
        // 1575 instead of 1455 for the names.
        QTest::newRow("highf") << Liste::highf << "Highscores Fuchs" << QSize(312, 322) << QRect(72, 88, 57, 17)
                               << QRect(144, 256, 105, 17) << QRect(160, 288, 113, 25) << false;
        QTest::newRow("highh") << Liste::highh << "Highscore Hennen" << QSize(312, 315) << QRect(88, 80, 41, 17)
                               << QRect(136, 248, 105, 17) << QRect(152, 280, 113, 25) << true;
    }
    void layoutOfBothWindows()
    {
        QFETCH(Liste, liste);
        QFETCH(QString, titel);
        QFETCH(QSize, groesse);
        QFETCH(QRect, score2);
        QFETCH(QRect, user9);
        QFETCH(QRect, abbruch);
        QFETCH(bool, maximieren);
        QWidget* w = zeige(liste);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), titel);
        QCOMPARE(bool(w->windowFlags() & Qt::WindowMaximizeButtonHint), maximieren);
        QVERIFY(w->windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(w->windowFlags() & Qt::WindowCloseButtonHint);
        QCOMPARE(w->size(), groesse);
        QCOMPARE(w->findChild<QLabel*>("score(2)")->geometry(), score2);
        QCOMPARE(w->findChild<QLabel*>("user(9)")->geometry(), user9);
        QCOMPARE(knopf(w, "Abbruch")->geometry(), abbruch);
        for (int r = 0; r < 10; ++r) {
            const QRect box = namensfeld(w, r)->geometry();
            // Each name box starts exactly on its name label, and its 1335 by 285 twips make 89 by
            // 19 pixels in every row.
            QCOMPARE(box.topLeft(), w->findChild<QLabel*>(QStringLiteral("user(%1)").arg(r))->geometry().topLeft());
            QCOMPARE(box.size(), QSize(89, 19));
        }
        QVERIFY(w->findChild<QLabel*>("Label3")->font().bold());
        QVERIFY(!w->findChild<QLabel*>("datum(0)")->font().bold());
    }
};

int main(int argc, char** argv)
{
    // Dates and times as a German system writes them.
    qunsetenv("LC_ALL");
    // LC_ALL would override LC_TIME, so it is removed first. Both have to be done before Qt reads
    // the system locale, or the expected texts such as "01.01.03" would depend on the machine.
    qputenv("LC_TIME", "de_DE.UTF-8");
    QApplication app(argc, argv);
    HighscoreFensterTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "highscore_window_test.moc"
