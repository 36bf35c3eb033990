// Every text of every window shows whole, in the C locale and in a German
// one: labels, status-bar panels, buttons, check boxes and list items.
#include "windows/tests/kolwindow_helper.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QStyleOption>
#include <QTemporaryDir>

#include "game/highscore.h"
#include "game/statistics.h"
#include "results/fenster.h"
#include "ui/ui.h"

using namespace kolvara;
using namespace kolvara::test;

Q_DECLARE_METATYPE(QLocale)

namespace {

QString beschreibe(const QWidget* w, const QString& text, QSize noetig, QSize da)
{
    // The three strings go in with one call; the numbers then fill %4 to %7 in the order of the
    // calls.
    return QStringLiteral("%1/%2 \"%3\": needs %4x%5, has %6x%7")
        .arg(w->window()->objectName(), w->objectName(), text)
        .arg(noetig.width())
        .arg(noetig.height())
        .arg(da.width())
        .arg(da.height());
}

// The room a label gives its text: inside its frame and margin, less its indent.
QRect textRaum(const QLabel* l)
{
    const int m = l->margin();
    QRect raum = l->contentsRect().adjusted(m, m, -m, -m);
    // A negative indent means that none was set. QLabel then derives one: half the width of an "x"
    // if the label has a frame, otherwise 0.
    int indent = l->indent();
    if (indent < 0)
        indent = l->frameWidth() > 0 ? l->fontMetrics().horizontalAdvance(u'x') / 2 : 0;
    const Qt::Alignment a = l->alignment();
    // The indent counts at the edge the text is aligned to, so centred text loses no room to it.
    if (a & Qt::AlignLeft)
        raum.setLeft(raum.left() + indent);
    if (a & Qt::AlignRight)
        raum.setRight(raum.right() - indent);
    if (a & Qt::AlignTop)
        raum.setTop(raum.top() + indent);
    if (a & Qt::AlignBottom)
        raum.setBottom(raum.bottom() - indent);
    return raum;
}

// A one-line text by its width; a text of several lines, or one that wraps,
// also by its height.
QString pruefeLabel(const QLabel* l)
{
    const QString text = l->text();
    // A label with a picture has no text to cut off, and an empty one always fits.
    if (text.isEmpty() || !l->pixmap().isNull())
        return {};
    const QRect raum = textRaum(l);
    const QFontMetrics fm = l->fontMetrics();
    if (!l->wordWrap() && !text.contains(u'\n')) {
        // The height goes into the report but is not compared here, so a one-line label that is
        // too low passes.
        const int breite = fm.horizontalAdvance(text);
        return breite <= raum.width() ? QString() : beschreibe(l, text, {breite, fm.height()}, raum.size());
    }
    const int flags = int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0);
    // The text is laid out in the label's own width and in practically unlimited height, so the
    // result tells how tall it would become. Its width can still exceed the room, when a single
    // word is wider than the label and cannot be broken.
    const QRect noetig = fm.boundingRect(QRect(0, 0, raum.width(), 100000), flags, text);
    if (noetig.width() <= raum.width() && noetig.height() <= raum.height())
        return {};
    return beschreibe(l, text, noetig.size(), raum.size());
}

QString pruefeKnopf(const QAbstractButton* b)
{
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    // The style places the contents differently for the two kinds: a check box gives up room to
    // its indicator. Whatever is not a QCheckBox is measured as a push button.
    const bool kasten = qobject_cast<const QCheckBox*>(b) != nullptr;
    const QRect raum =
        b->style()->subElementRect(kasten ? QStyle::SE_CheckBoxContents : QStyle::SE_PushButtonContents, &opt, b);
    // An "&" that marks a shortcut is counted like any other character, so the check is rather too
    // strict than too lax. The height 0 in the report means that it was not measured.
    const int breite = b->fontMetrics().horizontalAdvance(b->text());
    return breite <= raum.width() ? QString() : beschreibe(b, b->text(), {breite, 0}, raum.size());
}

QString pruefeListe(const QComboBox* c)
{
    QStyleOptionComboBox opt;
    opt.initFrom(c);
    opt.editable = c->isEditable();
    const QRect raum = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c);
    // Measures the items one by one, not just the selected one, and reports the first that is too
    // wide for the field next to the arrow.
    for (int i = 0; i < c->count(); ++i) {
        const int breite = c->fontMetrics().horizontalAdvance(c->itemText(i));
        if (breite > raum.width())
            return beschreibe(c, c->itemText(i), {breite, 0}, raum.size());
    }
    return {};
}

// The texts of a window that do not show whole, shown or hidden.
QStringList abgeschnitten(const QWidget* fenster)
{
    QStringList falsch;
    // The search goes down through all levels of children and takes hidden ones too. Widgets of
    // other kinds leave `fehler` empty and so count as fitting.
    for (const QWidget* w : fenster->findChildren<QWidget*>()) {
        QString fehler;
        if (auto* l = qobject_cast<const QLabel*>(w))
            fehler = pruefeLabel(l);
        else if (auto* b = qobject_cast<const QAbstractButton*>(w))
            fehler = pruefeKnopf(b);
        else if (auto* c = qobject_cast<const QComboBox*>(w))
            fehler = pruefeListe(c);
        if (!fehler.isEmpty())
            falsch << fehler;
    }
    return falsch;
}

// Nine filled entries with dates of many months, the widest points and names
// of fifteen characters, and one entry never filled.
QByteArray liste()
{
    const int jahr = QDate::currentDate().year();
    const QDate tage[] = {QDate::currentDate(), {jahr, 3, 28},  {jahr, 5, 28},  {jahr, 6, 30}, {jahr, 8, 28},
                          {jahr, 9, 28},        {jahr, 10, 28}, {jahr, 11, 28}, {jahr, 12, 28}};
    const std::int16_t punkte[] = {812, 640, 423, 217, 99, 40, 0, -100, -172};
    // The escapes are single Latin-1 bytes, not UTF-8, so each umlaut takes one of the 15 places:
    // "Annemarie K\xFChne" is 9 + 1 + 5 = 15 characters.
    const char* namen[] = {"Hans",     "Annemarie K\xFChne", "Maximilian Graf", "J\xFCrgen",
                           "\xD6zlem", "Wilhelm Wagner",     "Gro\xDF",         "",
                           "Mia"};
    const char* sieg[] = {"Ja", "Nein", "", "Ja", "Nein", "Ja", "Nein", "Ja", "Nein"};
    QByteArray b;
    for (int r = 0; r < 9; ++r) {
        Scoresatz s;
        s.spielDatum = ui::ergebnis::datumWert(tage[r]);
        s.punktzahl = punkte[r];
        s.spielerName = festerText<15>(namen[r]);
        s.siegText = festerText<4>(sieg[r]);
        // packeScoresatz writes through a bare pointer, so the buffer must already have the full
        // length of a record.
        QByteArray satz(static_cast<qsizetype>(scoresatzLaenge), '\0');
        packeScoresatz(s, reinterpret_cast<std::uint8_t*>(satz.data()));
        b += satz;
    }
    // The tenth record consists of zero bytes and stands for the place never filled.
    return b + QByteArray(static_cast<qsizetype>(scoresatzLaenge), '\0');
}

// Counts of four digits, a negative number of aborted games and a total that
// needs five places.
QByteArray statistik()
{
    // 4321 games started less 4400 finished gives -79 aborted ones. The five places come from sums
    // such as 4444 + 5555 + 6666 = 16665, and 32767 is the largest value a signed 16-bit number
    // holds.
    StatistikSatz s;
    s.gestartet = 4321;
    s.abgeschlossen = 4400;
    s.lernSpiele = 1234;
    s.bewerteteZuege = 32767;
    s.letzteNeueZuege = 149;
    s.pcFuchsSiege = {1111, 2222, 3333};
    s.pcHennenSiege = {4444, 5555, 6666};
    s.userFuchsSiege = {7777, 8888, 9999};
    s.userHennenSiege = {1000, 900, 99};
    QByteArray b(static_cast<qsizetype>(statistikLaenge), '\0');
    packeStatistik(s, reinterpret_cast<std::uint8_t*>(b.data()));
    return b;
}

} // namespace

class TextFitTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ArbeitsOrdner> ordner_;

private slots:
    // QtTest calls init and cleanup around each data row, so both locales start with an empty
    // folder.
    void init() { ordner_ = std::make_unique<ArbeitsOrdner>(); }
    void cleanup()
    {
        // Windows are closed while the working folder still exists; it goes last, with `ordner_`.
        for (QWidget* f : QApplication::topLevelWidgets())
            if (f->isVisible())
                f->close();
        QLocale::setDefault(QLocale::system());
        ordner_.reset();
    }

    void everyTextShowsWhole_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("C") << QLocale::c();
        QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany);
    }

    void everyTextShowsWhole()
    {
        QFETCH(QLocale, locale);
        // The default locale and the files have to be in place before the first window is built,
        // since windows read them while they open.
        QLocale::setDefault(locale);
        einstellungen(2, 2, 1);
        schreibeDatei("KVF.sco", liste());
        schreibeDatei("KVH.sco", liste());
        schreibeDatei("KV.sta", statistik());
        // The dates do show as this locale writes them.
        QVERIFY(ui::ergebnis::datumText(37622).contains(locale.toString(QDate(2003, 1, 1), QLocale::ShortFormat)));

        auto w = zeigeFenster();
        // Declared after the window, so it is destroyed first. It would also close any modal
        // window opened by the clicks below and record it, which the last check of this test would
        // show.
        Meldungen meldungen;
        w->Einstellungen_Click();
        w->info_Click();
        w->highfu_Click();
        w->highhe_Click();
        w->Stt_Click();
        // The texts are checked while all windows are open at once. The names are collected along
        // with them, because a window that failed to open would otherwise pass unnoticed, having
        // no texts to report.
        QStringList fenster;
        QStringList falsch;
        for (QWidget* f : QApplication::topLevelWidgets())
            if (f->isVisible()) {
                fenster << f->objectName();
                falsch << abgeschnitten(f);
            }
        // topLevelWidgets promises no order, so the names are sorted before they are compared.
        // Capitals come before small letters, which puts "Einst" first.
        fenster.sort();
        QCOMPARE(fenster, (QStringList{"Einst", "highf", "highh", "info_win", "kol", "stat_form"}));

        // The lists show today's date as this locale writes it, its year with
        // two digits where the whole date would reach the points.
        const QDate heute = QDate::currentDate();
        // If the locale's short format has no "yyyy", nothing is replaced and both accepted forms
        // are the same.
        QString kurz = locale.dateFormat(QLocale::ShortFormat);
        kurz.replace(QLatin1String("yyyy"), QLatin1String("yy"));
        const QStringList formen{locale.toString(heute, QLocale::ShortFormat), locale.toString(heute, kurz)};
        // Row 0 belongs to the first record of `liste`, the one that carries today's date.
        for (QWidget* f : QApplication::topLevelWidgets())
            if (f->isVisible() && f->objectName().startsWith(QLatin1String("high")))
                QVERIFY2(formen.contains(f->findChild<QLabel*>("datum(0)")->text()),
                         qPrintable(f->findChild<QLabel*>("datum(0)")->text()));

        // Every text the status bar shows.
        const QStringList panelTexte[] = {
            {"PC spielt Fuchs", "PC spielt Hennen", "PC spielt Fuchs und Hennen"},
            {"Spielstärke 1", "Spielstärke 2", "Spielstärke 3"},
            {"Punkte: ", "Punkte: 812", "Punkte: -172"},
        };
        // Panels count from 1 and the array from 0: panel 2 gets the texts of panelTexte[1]. Each
        // text is set in the real panel and measured there, so the panel's own font and width
        // apply.
        for (int p = 1; p <= 3; ++p)
            for (const QString& text : panelTexte[p - 1]) {
                w->setPanel(p, text.toStdString());
                falsch << pruefeLabel(w->spielfeld()->statusBar()->panel(p));
            }
        // pruefeLabel returns an empty string for a text that fits, and the loop above appends
        // these as well. Without this step the list would not be empty even when everything fits.
        falsch.removeAll(QString());
        QVERIFY2(falsch.isEmpty(), qPrintable(falsch.join(u'\n')));
        // An entry here means that a message box or some other modal window came up while the
        // windows were being opened.
        QCOMPARE(meldungen.texte, QStringList());
    }
};

int main(int argc, char** argv)
{
    // With KOLVARA_BREITE_SCHRIFT set, the fonts that the windows would take
    // before DejaVu Sans are hidden from them, so that they use that wider one.
    QTemporaryDir fontOrdner;
    const bool breit = qEnvironmentVariableIsSet("KOLVARA_BREITE_SCHRIFT");
    if (breit) {
        // The system's own configuration is included first, so all other fonts stay available; the
        // list that follows takes away just the named families.
        QByteArray conf = "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n"
                          "<include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>\n<selectfont><rejectfont>\n";
        for (const char* familie :
             {"MS Sans Serif", "Microsoft Sans Serif", "Arial", "Liberation Sans", "Nimbus Sans", "Helvetica"})
            conf +=
                QByteArray("<pattern><patelt name=\"family\"><string>") + familie + "</string></patelt></pattern>\n";
        conf += "</rejectfont></selectfont>\n</fontconfig>\n";
        const QString datei = fontOrdner.filePath(QStringLiteral("fonts.conf"));
        QFile f(datei);
        if (!f.open(QIODevice::WriteOnly) || f.write(conf) != conf.size())
            return 1;
        f.close();
        // Has to happen before QApplication is created, because the fonts are looked up by this
        // configuration from then on. `fontOrdner` is declared before `app`, so the file outlives
        // it.
        qputenv("FONTCONFIG_FILE", QFile::encodeName(datei));
    }
    QApplication app(argc, argv);
    // QFontInfo tells which font is really used, not which was asked for. Without DejaVu Sans the
    // run ends with 0 and counts as passed, although no text was measured.
    if (breit && !QFontInfo(ui::msSansSerif(8.25)).family().startsWith(QLatin1String("DejaVu Sans"))) {
        qWarning("DejaVu Sans is not installed; nothing to check");
        return 0;
    }
    TextFitTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "text_fit_test.moc"
