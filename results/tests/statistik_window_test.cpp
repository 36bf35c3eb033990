// The statistics window: what it shows of "KV.sta", and that it writes
// nothing to it.
#include <memory>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "game/statistics.h"
#include "results/results.h"
#include "ui/tests/test_helper.h"
#include "ui/ui.h"

using namespace kolvara;
using kolvara::test::leseDatei;
using kolvara::test::schreibeDatei;

// addColumn and QFETCH pass the records through QVariant, which needs the type declared, and
// declared outside any namespace.
Q_DECLARE_METATYPE(kolvara::StatistikSatz)

namespace {

// Packs a record with the program's own packeStatistik, so the tests set fields by name and do not
// depend on the byte layout.
QByteArray bytes(const StatistikSatz& s)
{
    // packeStatistik gets a bare pointer and no length, so the buffer must have its full size
    // beforehand.
    QByteArray b(static_cast<qsizetype>(statistikLaenge), '\0');
    packeStatistik(s, reinterpret_cast<std::uint8_t*>(b.data()));
    return b;
}

// Finds the window by object name among the visible top-level widgets; a closed one may still be
// listed until it is deleted. Null means none, or more than one, so a second window makes the
// callers' QVERIFY(w) fail.
QWidget* offenesFenster()
{
    QWidget* gefunden = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("stat_form") && w->isVisible()) {
            if (gefunden)
                return nullptr; // never two at once
            gefunden = w;
        }
    return gefunden;
}

QWidget* zeige()
{
    ui::zeigeStatistik();
    return offenesFenster();
}

// A missing label gives a marker text with its name, so the comparison fails with a readable
// message instead of a null pointer being followed.
QString text(QWidget* fenster, const QString& name)
{
    auto* l = fenster->findChild<QLabel*>(name);
    return l ? l->text() : QStringLiteral("<no label %1>").arg(name);
}

// The order matters: everyCounterShowsInItsLabel compares these names with its expected texts
// index by index. wert(0) to wert(11) are the single win counters, wert(12) and wert(13) their
// totals.
const QStringList zahlenLabels = {"Spiele",  "abbruch",  "gelernte", "Zuge",     "Zugaenge", "wert(0)", "wert(1)",
                                  "wert(2)", "wert(3)",  "wert(4)",  "wert(5)",  "wert(6)",  "wert(7)", "wert(8)",
                                  "wert(9)", "wert(10)", "wert(11)", "wert(12)", "wert(13)"};

} // namespace

// Each test writes "KV.sta" in a folder of its own, opens the window through zeige() and reads the
// labels by object name. The file name is relative, so the current directory decides which file is
// meant; init() moves into the new folder and cleanup() moves back.
class StatistikFensterTest : public QObject {
    Q_OBJECT

    // For the whole run: every message box is answered, and the program's end
    // after a file error is thrown.
    test::Meldungen meldungen_;
    test::ProgrammEnde ende_{true};
    std::unique_ptr<QTemporaryDir> dir_;
    QString altesVerzeichnis_;

private slots:
    void init()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        // Has to be read before setCurrent, or cleanup() would return to the temporary folder.
        altesVerzeichnis_ = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir_->path()));
    }

    void cleanup()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            w->close();
        // No event loop runs between two tests, so widgets waiting for a deferred delete are
        // deleted here; otherwise they could still turn up in the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The folder is left before it is deleted, because some systems refuse to remove a current
        // directory.
        QDir::setCurrent(altesVerzeichnis_);
        dir_.reset();
    }

    void missingFileShowsNineteenZerosAndIsCreatedEmpty()
    {
        QWidget* w = zeige();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Statistik"));
        QCOMPARE(zahlenLabels.size(), 19);
        for (const QString& name : zahlenLabels)
            QCOMPARE(text(w, name), QStringLiteral("0"));
        QVERIFY(QFile::exists("KV.sta"));
        // The file is created but gets no record: the zeros are shown, not stored.
        QCOMPARE(leseDatei("KV.sta").size(), 0);
    }

    void everyCounterShowsInItsLabel()
    {
        // The values are chosen so that two swapped counters would show.
        StatistikSatz s;
        s.abgeschlossen = 40;
        s.lernSpiele = 2;
        s.pcFuchsSiege = {11, 12, 13};
        s.pcHennenSiege = {21, 22, 23};
        s.userFuchsSiege = {31, 32, 33};
        s.userHennenSiege = {41, 42, 43};
        s.gestartet = 50;
        s.bewerteteZuege = 3;
        s.letzteNeueZuege = 4;
        schreibeDatei("KV.sta", bytes(s));
        QWidget* w = zeige();
        QVERIFY(w);
        // "10" is 50 started less 40 finished. The hens' wins come before the foxes' in both
        // blocks. The totals are 21+22+23+11+12+13 = 102 for the computer and 41+42+43+31+32+33 =
        // 222 for the user.
        const QStringList erwartet = {"50", "10", "2",  "3",  "4",  "21", "22", "23",  "11", "12",
                                      "13", "41", "42", "43", "31", "32", "33", "102", "222"};
        for (qsizetype i = 0; i < zahlenLabels.size(); ++i)
            QCOMPARE(text(w, zahlenLabels[i]), erwartet[i]);
    }

    void numbersAreSixteenBitSigned_data()
    {
        QTest::addColumn<StatistikSatz>("satz");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text");
        StatistikSatz s;
        s.abgeschlossen = 7;
        s.gestartet = 5;
        // 5 started less 7 finished: the difference is shown as it is, not held at 0.
        QTest::newRow("more finished than started") << s << "abbruch"
                                                    << "-2";
        s = {};
        s.gestartet = -32768;
        QTest::newRow("lowest counter") << s << "Spiele"
                                        << "-32768";
        s.abgeschlossen = 1;
        // gestartet is still -32768 from the row before; less 1 it is -32769, which wraps to 32767
        // in 16 bits.
        QTest::newRow("aborted games wrap") << s << "abbruch"
                                            << "32767";
        s = {};
        s.pcHennenSiege[0] = 32767;
        s.pcFuchsSiege[0] = 1;
        // 32767 + 1 = 32768, which wraps to -32768.
        QTest::newRow("computer total wraps") << s << "wert(12)"
                                              << "-32768";
        // The same record as above: the computer's overflow must not reach the user's total.
        QTest::newRow("user total apart") << s << "wert(13)"
                                          << "0";
        s = {};
        s.userHennenSiege[1] = 32767;
        s.userFuchsSiege[2] = 32767;
        // 32767 + 32767 = 65534, which is -2 in 16 bits.
        QTest::newRow("user total wraps") << s << "wert(13)"
                                          << "-2";
        s = {};
        s.letzteNeueZuege = -1;
        QTest::newRow("negative counter") << s << "Zugaenge"
                                          << "-1";
    }
    void numbersAreSixteenBitSigned()
    {
        QFETCH(StatistikSatz, satz);
        QFETCH(QString, label);
        QFETCH(QString, text);
        schreibeDatei("KV.sta", bytes(satz));
        QWidget* w = zeige();
        QVERIFY(w);
        // The fetched variable text hides the helper of the same name, hence the leading colons.
        QCOMPARE(::text(w, label), text);
    }

    void openingNeverChangesTheFile()
    {
        // Forty different byte values: 3, 10, 17 and so on, the last being 276 cut to 20. A byte
        // that was cleared, moved or written anew from a counter would show in the comparison.
        QByteArray datei(40, '\0');
        for (int i = 0; i < datei.size(); ++i)
            datei[i] = static_cast<char>(i * 7 + 3);
        schreibeDatei("KV.sta", datei);
        QWidget* w = zeige();
        QVERIFY(w);
        // Closing is part of the check: the file is compared only after the window has gone.
        QTest::mouseClick(w->findChild<QPushButton*>("Command1"), Qt::LeftButton);
        QVERIFY(!offenesFenster());
        QCOMPARE(leseDatei("KV.sta"), datei);
    }

    void openWindowKeepsItsCountsUntilClosed()
    {
        StatistikSatz s;
        s.gestartet = 1;
        schreibeDatei("KV.sta", bytes(s));
        QWidget* w = zeige();
        QVERIFY(w);
        s.gestartet = 2;
        schreibeDatei("KV.sta", bytes(s));
        // The second call must give back the same window, still with the count it read first,
        // though the file now says 2.
        QCOMPARE(zeige(), w);
        QCOMPARE(text(w, "Spiele"), QStringLiteral("1"));

        QTest::mouseClick(w->findChild<QPushButton*>("Command1"), Qt::LeftButton);
        QVERIFY(!offenesFenster());
        // Opened again before the closed window is deleted.
        w = zeige();
        QVERIFY(w);
        QCOMPARE(text(w, "Spiele"), QStringLiteral("2"));
    }

    void tableLinesAndFocus()
    {
        QWidget* w = zeige();
        QVERIFY(w);
        QCOMPARE(w->size(), QSize(402, 407));
        auto* siege = w->findChild<QFrame*>("Frame1");
        QVERIFY(siege);

        // Name, rectangle in the frame: thick lines 2 pixels, thin ones 1; the
        // thin strength lines stop above the row "Gesamt" (y 144).
        const struct {
            // geometry() is relative to the parent widget, so these rectangles hold only while the
            // lines are direct children of Frame1.
            const char* name;
            QRect lage;
        } linien[] = {
            {"Line18", QRect(15, 47, 322, 2)},  {"Line10", QRect(15, 79, 322, 2)}, {"Line1", QRect(16, 112, 321, 1)},
            {"Line2", QRect(16, 144, 321, 1)},  {"Line3", QRect(15, 167, 322, 2)}, {"Line4", QRect(15, 47, 2, 122)},
            {"Line17", QRect(95, 47, 2, 122)},  {"Line15", QRect(136, 48, 1, 97)}, {"Line14", QRect(176, 48, 1, 97)},
            {"Line16", QRect(215, 47, 2, 122)}, {"Line13", QRect(256, 48, 1, 97)}, {"Line12", QRect(296, 48, 1, 97)},
            {"Line11", QRect(335, 47, 2, 122)},
        };
        for (const auto& l : linien) {
            auto* linie = siege->findChild<QWidget*>(QLatin1String(l.name));
            QVERIFY2(linie, l.name);
            QCOMPARE(linie->geometry(), l.lage);
        }
        // Each total is centred under its three strength columns: the first between the thick
        // lines at x 95 and 215, the second between those at 215 and 335.
        QCOMPARE(siege->findChild<QLabel*>("wert(12)")->geometry(), QRect(144, 152, 25, 17));
        QCOMPARE(siege->findChild<QLabel*>("wert(13)")->geometry(), QRect(264, 152, 25, 17));

        // The button must be the only widget that can take the focus; one more focusable child
        // makes the list longer and the comparison fail.
        QList<QWidget*> fokus;
        for (QWidget* c : w->findChildren<QWidget*>())
            if (c->focusPolicy() != Qt::NoFocus)
                fokus << c;
        QCOMPARE(fokus, QList<QWidget*>{w->findChild<QPushButton*>("Command1")});
    }

    // Both frames are white inside, like the window, with a line around them
    // and their captions as plain white labels on that line.
    void framesAreWhiteWithTheirCaptionsOnTheLine()
    {
        QWidget* w = zeige();
        QVERIFY(w);
        // The frames are plain QFrames with a label for the caption, so any group box here is one
        // too many.
        QVERIFY(w->findChildren<QGroupBox*>().isEmpty());
        const QImage bild = w->grab().toImage();
        const struct {
            const char* name;
            const char* titel;
            QList<QPoint> leer; // twips inside the frame where nothing else is drawn
        } rahmen[] = {
            {"Lernmodus", "Lernmodus", {{4500, 600}, {2000, 1500}, {5300, 300}}},
            {"Frame1", "Siege", {{5300, 1500}, {2700, 2650}, {120, 400}}},
        };
        for (const auto& r : rahmen) {
            auto* f = w->findChild<QFrame*>(QLatin1String(r.name));
            QVERIFY2(f, r.name);
            auto* titel = f->findChild<QLabel*>("Titel");
            QVERIFY(titel);
            QCOMPARE(titel->text(), QString::fromLatin1(r.titel));
            QCOMPARE(titel->font(), w->font());
            // Without a filled background the frame's line would run through the caption.
            QVERIFY(titel->autoFillBackground());
            QCOMPARE(titel->palette().color(QPalette::Window), QColor(Qt::white));
            QCOMPARE(titel->y(), 0);

            // pos() is relative to the parent, so for a frame placed directly in the window this
            // is also its corner in the grabbed picture.
            const QPoint ecke = f->pos();
            for (QPoint t : r.leer) {
                const QPoint p = ecke + QPoint(ui::px(t.x()), ui::px(t.y()));
                QVERIFY2(bild.pixelColor(p) == QColor(Qt::white),
                         qPrintable(QStringLiteral("%1 %2,%3").arg(r.name).arg(p.x()).arg(p.y())));
            }
            // The line: on the left edge below the caption, and under the caption's middle it is the label.
            QVERIFY(bild.pixelColor(ecke + QPoint(0, f->height() / 2)) != QColor(Qt::white));
            // Computed in window coordinates like the points above; childAt() wants frame
            // coordinates, so the corner is taken off again.
            const QPoint aufLinie = ecke + QPoint(titel->x() + titel->width() / 2, titel->height() / 2);
            QCOMPARE(f->childAt(aufLinie - ecke), titel);
        }
    }

    void fileErrorIsReportedAndEndsTheProgram()
    {
        // A folder with the file's name cannot be opened as a file, which forces the error.
        QVERIFY(QDir().mkdir("KV.sta"));
        // meldungen_ lives for the whole run and may hold messages from earlier tests.
        meldungen_.texte.clear();
        bool beendet = false;
        // With ende_ in place the program's end arrives as an exception, so the test can go on and
        // look at the message and the windows.
        try {
            ui::zeigeStatistik();
        } catch (const test::Programmende&) {
            beendet = true;
        }
        QVERIFY(beendet);
        QCOMPARE(meldungen_.texte.size(), 1);
        QVERIFY(meldungen_.texte[0].contains(QStringLiteral("KV.sta")));
        QVERIFY(!offenesFenster());
    }
};

// The application object is built first, since Qt needs it before any widget is made.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    StatistikFensterTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "statistik_window_test.moc"
