// Names typed into a high-score list as they reach the file: composed to one
// Windows-1252 byte where the code page has the letter, without control
// characters, and always up to their 15th stored byte.
#include <memory>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "game/highscore.h"
#include "game/tests/test_access.h"
#include "results/fenster.h"
#include "results/results.h"
#include "ui/tests/test_helper.h"

using namespace kolvara;
using intern = kolvara::KolTestAccess;
using kolvara::test::leseDatei;

// Two ways into the same conversion: encoded() feeds alsWindows1252 directly, one table row at a
// time, and typedNameReachesTheFile() drives the real list window and reads the bytes back from
// disk. Every test function and every table row runs between its own init() and cleanup(), so each
// one gets a new ArbeitsOrdner.
class NamesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::ArbeitsOrdner> ordner_;
    NullScreen screen_;
    StdRandom random_;

private slots:
    void init() { ordner_ = std::make_unique<test::ArbeitsOrdner>(); }
    void cleanup() { ordner_.reset(); }

    void encoded_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        const QChar nul(0);
        QTest::newRow("e with a combining acute") << QString::fromUtf8("Ren\u0065\u0301") << QByteArray("Ren\xE9");
        QTest::newRow("composed already") << QString::fromUtf8("Ren\u00E9") << QByteArray("Ren\xE9");
        // A with a macron does compose, to one letter that Windows-1252 lacks, so the pair gives a
        // single "?" and not "A?".
        QTest::newRow("composed, but not in the code page") << QString::fromUtf8("A\u0304x") << QByteArray("?x");
        // No composed letter exists here, so q stays and the accent alone becomes the "?".
        QTest::newRow("nothing to compose with") << QString::fromUtf8("q\u0301x") << QByteArray("q?x");
        // The literal is split after \x1B because C is a hex digit and would be read as part of
        // the escape.
        QTest::newRow("tab, line feed, escape") << QString::fromUtf8("\tAnna\nB\x1B"
                                                                     "C\r")
                                                << QByteArray("AnnaBC");
        // The NUL is joined on as a QChar, since fromUtf8 would end a plain literal at it.
        QTest::newRow("leading NUL") << (nul + QStringLiteral("Zoe")) << QByteArray("Zoe");
        QTest::newRow("C1 control") << QString::fromUtf8("a\u0085b\u009Fc") << QByteArray("abc");
        // In this range the byte is not the Unicode number: U+20AC is stored as 0x80.
        QTest::newRow("letters from 0x80 to 0x9F")
            << QString::fromUtf8("\u20AC\u0160\u0178") << QByteArray("\x80\x8A\x9F");
        // Each decomposed letter is two characters, and still one byte.
        QString lang;
        // 40 characters compose to 20 letters, of which 15 are kept. Cutting to 15 characters
        // before composing would leave only 8 letters.
        for (int i = 0; i < 20; ++i)
            lang += QString::fromUtf8("A\u0308");
        QTest::newRow("twenty decomposed letters") << lang << QByteArray(15, '\xC4');
        // Cutting before the 20 tabs are dropped would leave an empty name.
        QTest::newRow("controls do not count")
            << (QString(20, u'\t') + QStringLiteral("abcdefghijklmnopq")) << QByteArray("abcdefghijklmno");
    }
    void encoded()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(QByteArray::fromStdString(ui::ergebnis::alsWindows1252(text, 15)), bytes);
    }

    // What the name box holds reaches the file through the window's own path.
    void typedNameReachesTheFile()
    {
        Kol kol(screen_, random_);
        // The end of a game is set by hand instead of played; it has to be in place before the
        // list is opened with kol.
        intern::sw_spielende(kol) = true;
        intern::score(kol) = 200;
        intern::u_is_sieger(kol) = "Ja";
        ui::zeigeHighscore(Liste::highh, kol);
        QWidget* w = nullptr;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->objectName() == "highh" && t->isVisible())
                w = t;
        QVERIFY(w);
        auto* box = w->findChild<QLineEdit*>(QStringLiteral("name1(0)"));
        QVERIFY(box && box->isVisible());
        box->setText(QChar(0) + QString::fromUtf8("Jose\u0301\tMari\u0301a"));
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("ok")), Qt::LeftButton);
        // The name field is 15 bytes from offset 10: nine letters, then six spaces of padding. NUL
        // and tab are gone.
        QCOMPARE(leseDatei("KVH.sco").mid(10, 15), QByteArray("Jos\xE9Mar\xED"
                                                              "a      "));
        QVERIFY(!w->isVisible());
    }
};

QTEST_MAIN(NamesTest)

#include "names_test.moc"
