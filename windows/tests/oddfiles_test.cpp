// The main window with odd things in the working folder, and memory running
// out inside a handler: each ends in a message, never in a hang or an abort.
#include "windows/tests/kolwindow_helper.h"

#include <cstdlib>
#include <new>

#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>

#include "game/recordfile.h"
#include "ui/ui.h"

using namespace kolvara;
using namespace kolvara::test;
using kolvara::ui::KolWindow;

namespace {
// While set, the next allocation of this thread fails, once.
thread_local bool naechsteScheitert = false;
} // namespace

// Replaces the global allocation function for the whole test program. The flag is thread_local, so
// a failure ordered by the test can hit no other thread.
void* operator new(std::size_t n)
{
    if (naechsteScheitert) {
        // The flag is cleared before the throw, so code that handles the failure can allocate
        // again, for instance to build its message.
        naechsteScheitert = false;
        throw std::bad_alloc();
    }
    // malloc(0) may return null, which would look like exhausted memory here, so a request for 0
    // bytes asks for 1.
    if (void* p = std::malloc(n ? n : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept
{
    std::free(p);
}
// The sized form has to be replaced along with the plain one: both must hand back to free() what
// malloc() gave out.
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

namespace {

// The expected messages take their wording from errorCause(), so the data rows name errno values
// and not finished sentences.
QString ursache(int err)
{
    return QString::fromStdString(errorCause(err));
}

} // namespace

// The tests use bare file names, so they depend on the working folder that init() sets up. Qt Test
// runs init() and cleanup() around each data row as well, so an odd entry made for one row does
// not meet the next.
class OddFilesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ArbeitsOrdner> ordner_;

private slots:
    // A test that waits on a FIFO ends the run instead of hanging it.
    void initTestCase() { ::alarm(120); }
    void init() { ordner_ = std::make_unique<ArbeitsOrdner>(); }
    void cleanup() { ordner_.reset(); }

    // Each row pairs the kind of entry to create with the cause the message must give. The FIFO
    // and the link to a device share ENXIO; a link without a target counts as a missing file.
    void helpOnSomethingElseThanAFile_data()
    {
        QTest::addColumn<QString>("was");
        QTest::addColumn<QString>("grund");
        QTest::newRow("FIFO") << "fifo" << ursache(ENXIO);
        QTest::newRow("folder") << "folder" << ursache(EISDIR);
        QTest::newRow("link to a device") << "device" << ursache(ENXIO);
        QTest::newRow("dangling link") << "dangling" << ursache(ENOENT);
    }
    void helpOnSomethingElseThanAFile()
    {
        QFETCH(QString, was);
        QFETCH(QString, grund);
        const QByteArray name = "KVhelp.hlp";
        // The entry must exist before help is requested. "dangling" matches none of the named
        // kinds and takes the last branch, whose target must not exist.
        if (was == "fifo")
            QCOMPARE(::mkfifo(name.constData(), 0644), 0);
        else if (was == "folder")
            QVERIFY(QDir().mkdir(name));
        else if (was == "device")
            QCOMPARE(::symlink("/dev/zero", name.constData()), 0);
        else
            QCOMPARE(::symlink("/nowhere/KVhelp.hlp", name.constData()), 0);

        auto w = zeigeFenster();
        w->findChild<QAction*>("help")->trigger();
        // The handler has returned, and no modal box holds the game.
        QVERIFY(!QApplication::activeModalWidget());
        // The cast gives null for a help window of another kind, so the check after it also proves
        // that a message box came up.
        auto* box = qobject_cast<QMessageBox*>(w->CommonDialog1().fenster());
        QVERIFY(box && box->isVisible());
        QCOMPARE(box->text(),
                 QStringLiteral("Die Hilfedatei \"KVhelp.hlp\" kann nicht geöffnet werden (%1).").arg(grund));
        // Starting a new game with the box still open shows that the window goes on working:
        // figure 5 then has drag mode 1.
        w->Neu_Click();
        QCOMPARE(w->kol().figurDragMode()[5], 1);
    }

    void dataFileInAnOddShapeEndsTheProgram_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QString>("was");
        QTest::addColumn<QString>("grund");
        QTest::newRow("link for the settings at start-up") << "KV.INI"
                                                           << "link" << ursache(ELOOP);
        QTest::newRow("FIFO for the statistics at a new game") << "KV.sta"
                                                               << "fifo" << ursache(ENXIO);
    }
    // The two rows fail at different moments: "KV.INI" while the window is being constructed,
    // "KV.sta" in Neu_Click() of a window that is already open.
    void dataFileInAnOddShapeEndsTheProgram()
    {
        QFETCH(QString, datei);
        QFETCH(QString, was);
        QFETCH(QString, grund);
        const QByteArray name = datei.toLatin1();
        // The link's target lies in a temporary folder of its own, which is removed when the test
        // returns.
        QTemporaryDir draussen;
        const QString ziel = draussen.filePath("eigene Datei");
        {
            // The inner scope closes the file, so its content is on disk before the link is made
            // and before it is read back at the end.
            QFile f(ziel);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("nicht anfassen");
        }
        std::unique_ptr<KolWindow> w;
        // For "KV.INI" no window may exist yet, since the link has to be there first. For "KV.sta"
        // the window must open before the FIFO takes the name.
        if (datei != "KV.INI")
            w = zeigeFenster();
        if (was == "link")
            QCOMPARE(::symlink(QFile::encodeName(ziel).constData(), name.constData()), 0);
        else
            QCOMPARE(::mkfifo(name.constData(), 0644), 0);

        Meldungen meldungen;
        ProgrammEnde ende(true);
        if (!w)
            QVERIFY_THROWS_EXCEPTION(Programmende, KolWindow{});
        else
            QVERIFY_THROWS_EXCEPTION(Programmende, w->Neu_Click());
        QCOMPARE(ende.code, 1);
        // Comparing the whole list also rules out a second message. The two-argument arg() fills
        // %1 and %2 in one pass, so a percent sign in the name or cause would not be replaced
        // again.
        QCOMPARE(
            meldungen.texte,
            QStringList{QStringLiteral("Fehler bei der Datei \"%1\": Öffnen fehlgeschlagen (%2)").arg(datei, grund)});
        // The target must keep its bytes: opening through the link must neither empty nor
        // overwrite it.
        QCOMPARE(leseDatei(ziel), QByteArray("nicht anfassen"));
    }

    void memoryRunningOutInAHandlerEndsTheProgram()
    {
        auto w = zeigeFenster();
        Meldungen meldungen;
        ProgrammEnde ende(true);
        // Set last, because building the window and the two helper objects allocates too and would
        // use up the single failure before the handler runs.
        naechsteScheitert = true;
        QVERIFY_THROWS_EXCEPTION(Programmende, w->Einstellungen_Click());
        // If the handler never allocated, the flag would still be set and would strike in the
        // comparisons below.
        naechsteScheitert = false;
        QCOMPARE(ende.code, 1);
        QCOMPARE(meldungen.texte, QStringList{QStringLiteral("Nicht genug Speicher.")});
    }
};

QTEST_MAIN(OddFilesTest)
#include "oddfiles_test.moc"
