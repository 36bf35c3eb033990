// The windows the main window's menu opens besides the settings dialog: the
// info window, the help and the results windows.
#include "windows/tests/kolwindow_helper.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>

#include "windows/infowin.h"

using namespace kolvara;
using namespace kolvara::test;
using kolvara::ui::KolWindow;

namespace {

// The main window counts as well, so one extra window gives 2. Hidden top-level widgets are left
// out, even if their objects still exist.
QList<QWidget*> offeneFenster()
{
    QList<QWidget*> offen;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            offen << w;
    return offen;
}

// Replaces the content of an existing file, since WriteOnly truncates. The file is closed on
// return, so the program can read it at once. QVERIFY returns without a value, which is why this
// function is void.
void schreibe(const QString& name, const QByteArray& inhalt)
{
    QFile f(name);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

} // namespace

// Files such as "KVhelp.hlp" are looked up by bare name, so each test needs its own folder: help
// must find no file in one test and a given one in another.
class SecondaryTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ArbeitsOrdner> ordner_;

private slots:
    void init() { ordner_ = std::make_unique<ArbeitsOrdner>(); }
    void cleanup() { ordner_.reset(); }

    void infoWindow()
    {
        auto w = zeigeFenster();
        // Going through the menu action also tests its connection to the handler; the calls to
        // info_Click() further down skip that part.
        w->findChild<QAction*>("info")->trigger();
        ui::info_win* info = w->info();
        QVERIFY(info && info->isVisible());
        QCOMPARE(info->windowTitle(), QStringLiteral("Info"));
        QCOMPARE(info->size(), QSize(300, 201));
        QVERIFY(info->windowIcon().isNull());
        // The mask holds both hints, so the result is zero only if neither button is asked for.
        QVERIFY(!(info->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(info->palette().color(QPalette::Window), QColor(Qt::white));
        auto* titel = info->findChild<QLabel*>("Label1");
        QCOMPARE(titel->text(), QStringLiteral("Kolvara"));
        QVERIFY(titel->font().bold());
        for (const char* name : {"Label2", "Label3", "email", "Label4"})
            QVERIFY(!info->findChild<QLabel*>(name)->text().isEmpty());
        QVERIFY(info->findChild<QLabel*>("Label4")->alignment() & Qt::AlignHCenter);
        int bilder = 0;
        // Labels with text have a null pixmap and add 0, so the sum counts the pictures alone.
        for (QLabel* l : info->findChildren<QLabel*>())
            bilder += l->pixmap().isNull() ? 0 : 1;
        QCOMPARE(bilder, 4);
        // Only the button takes the focus.
        for (QWidget* c : info->findChildren<QWidget*>())
            QCOMPARE(c->focusPolicy() != Qt::NoFocus, c->objectName() == "Command1");

        // Opening it again only brings it forward.
        w->info_Click();
        QCOMPARE(w->info(), info);
        // The pointer alone would not reveal a second info window left among the children, so they
        // are counted too.
        QCOMPARE(w->findChildren<ui::info_win*>().size(), 1);

        // Play goes on while it is open; "Ok" closes it and discards it.
        w->Neu_Click();
        Meldungen meldungen;
        // Moves figure 5 to place 17, which the next line reads back from the game. The same place
        // is checked again after the info window has closed.
        ziehe(*w, 5, 17);
        QCOMPARE(w->kol().figurPlatz()[5], 17);
        info->findChild<QPushButton*>("Command1")->click();
        // The window may go away only after the event loop has run, so this polls until info() is
        // null.
        QTRY_VERIFY(!w->info());
        QCOMPARE(w->kol().figurPlatz()[5], 17);
        w->info_Click();
        QVERIFY(w->info() && w->info() != nullptr);
    }

    // The working folder holds no help file here, so the request must end in a message box that
    // names the file and leaves the game playable.
    void helpWithoutAFile()
    {
        auto w = zeigeFenster();
        w->findChild<QAction*>("help")->trigger();
        // The handler has returned; no modal box holds the game.
        QVERIFY(!QApplication::activeModalWidget());
        auto* box = qobject_cast<QMessageBox*>(w->CommonDialog1().fenster());
        QVERIFY(box && box->isVisible());
        QVERIFY(box->text().contains(QStringLiteral("KVhelp.hlp")));
        QCOMPARE(w->CommonDialog1().HelpFile, QStringLiteral("KVhelp.hlp"));
        // The handler leaves its request in the control's fields: the context command with context
        // number 1.
        QCOMPARE(w->CommonDialog1().HelpCommand, int(ui::HilfeSteuerung::cdlHelpContext));
        QCOMPARE(w->CommonDialog1().HelpContext, 1);
        w->Neu_Click();
        QCOMPARE(w->kol().figurDragMode()[5], 1);
    }

    void helpShowsATextFile()
    {
        // Must be written before help is requested. The UTF-8 text has to come back unchanged,
        // including its final line break.
        schreibe("KVhelp.hlp", QStringLiteral("Die Hennen ziehen zuerst.\n").toUtf8());
        auto w = zeigeFenster();
        w->help_Click();
        QVERIFY(!QApplication::activeModalWidget());
        QWidget* hilfe = w->CommonDialog1().fenster();
        QVERIFY(hilfe && hilfe->isVisible());
        auto* text = hilfe->findChild<QPlainTextEdit*>();
        QVERIFY(text);
        QCOMPARE(text->toPlainText(), QStringLiteral("Die Hennen ziehen zuerst.\n"));

        // A second request replaces it.
        w->help_Click();
        // 2 is the main window plus one help window. The replaced one may take a turn of the event
        // loop to disappear, so the count is polled.
        QTRY_COMPARE(offeneFenster().size(), 2);
    }

    void helpCannotShowOtherFormats()
    {
        // The length is given because the data contains zero bytes: without it the array would end
        // at the first one and hold 3 bytes, not 6.
        schreibe("KVhelp.hlp", QByteArray("\x3f\x5f\x03\x00\x00\x00", 6));
        auto w = zeigeFenster();
        w->help_Click();
        auto* box = qobject_cast<QMessageBox*>(w->CommonDialog1().fenster());
        QVERIFY(box && box->isVisible());
        QVERIFY(box->text().contains(QStringLiteral("Format")));
        QVERIFY(!QApplication::activeModalWidget());
    }

    // The results windows are theirs to keep once; the menu never adds a second.
    void resultWindowsOpenOnce_data()
    {
        // The column holds the object name of the menu action, which findChild() looks up; the row
        // title is for the test log.
        QTest::addColumn<QString>("eintrag");
        QTest::newRow("Statistik") << "Stt";
        QTest::newRow("Highscore Fuchs") << "highfu";
        QTest::newRow("Highscore Hennen") << "highhe";
    }

    void resultWindowsOpenOnce()
    {
        QFETCH(QString, eintrag);
        auto w = zeigeFenster();
        Meldungen meldungen;
        QAction* a = w->findChild<QAction*>(eintrag);
        a->trigger();
        // The count after the first trigger is the reference for the second. It may be at most 2,
        // the main window and one results window.
        const int offen = offeneFenster().size();
        QVERIFY(offen <= 2);
        a->trigger();
        QCOMPARE(offeneFenster().size(), offen);
        QCOMPARE(meldungen.texte, QStringList());
        // Closes what the row opened, so it is not counted in the next row. The main window is
        // skipped because w owns it and destroys it at the end of the test.
        for (QWidget* f : offeneFenster())
            if (f != w.get())
                f->close();
    }
};

QTEST_MAIN(SecondaryTest)
#include "secondary_test.moc"
