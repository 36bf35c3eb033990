#include "results/statistik_fenster.h"

#include <cstdint>

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "game/statistics.h"
#include "results/fenster.h"
#include "ui/ui.h"

namespace kolvara::ui {

using namespace ergebnis;

namespace {

// A line of the table, in twips; `breite` in pixels.
struct Linie {
    const char* name;
    int x1, y1, x2, y2;
    int breite;
};

// clang-format off
constexpr Linie linien[] = {
    {"Line18", 240, 720, 5040, 720, 2},   {"Line10", 240, 1200, 5040, 1200, 2},
    {"Line1", 240, 1680, 5040, 1680, 1},  {"Line2", 240, 2160, 5040, 2160, 1},
    {"Line3", 240, 2520, 5040, 2520, 2},  {"Line4", 240, 720, 240, 2520, 2},
    {"Line17", 1440, 720, 1440, 2520, 2}, {"Line15", 2040, 720, 2040, 2160, 1},
    {"Line14", 2640, 720, 2640, 2160, 1}, {"Line16", 3240, 720, 3240, 2520, 2},
    {"Line13", 3840, 720, 3840, 2160, 1}, {"Line12", 4440, 720, 4440, 2160, 1},
    {"Line11", 5040, 720, 5040, 2520, 2},
};
// clang-format on

// A line drawn as a black strip centred on its coordinate; the strip reaches
// past both ends by its width so that lines join at the corners.
void zieheLinie(QWidget* eltern, const Linie& l)
{
    auto* w = new QWidget(eltern);
    w->setObjectName(QLatin1String(l.name));
    w->setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, Qt::black);
    w->setPalette(p);
    w->setAutoFillBackground(true);
    const int x1 = px(l.x1), y1 = px(l.y1), x2 = px(l.x2), y2 = px(l.y2);
    const int b = l.breite;
    w->setGeometry(x1 - b / 2, y1 - b / 2, x2 - x1 + b, y2 - y1 + b);
}

QString zahl(std::int16_t v)
{
    return QString::number(v);
}

// A caption with its place, in twips; where the font in use needs more room,
// it takes it up to a blank before `rechts` and down to `unten`.
QLabel* text(QWidget* eltern, const char* name, const char* inhalt, QRect lage, int rechts, int unten)
{
    QLabel* l = label(eltern, QLatin1String(name), QString::fromUtf8(inhalt),
                      twips(lage.x(), lage.y(), lage.width(), lage.height()));
    passend(l, px(rechts) - leerraum(l), px(unten));
    return l;
}

// A frame as the window draws it: white inside, an etched line around it, and
// its caption a white label that lies on the line near its left end.
class Rahmen : public QFrame {
public:
    Rahmen(QWidget* eltern, const QString& name, const QString& titel, QRect lage) : QFrame(eltern)
    {
        setObjectName(name);
        weiss(this);
        setGeometry(lage);
        titel_ = label(this, QStringLiteral("Titel"), titel, QRect(px(120), 0, 0, 0));
        weiss(titel_);
        titel_->setAlignment(Qt::AlignCenter);
        titel_->resize(titel_->fontMetrics().horizontalAdvance(titel) + 4, titel_->fontMetrics().height());
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QRect linie = rect().adjusted(0, titel_->height() / 2, -2, -2);
        p.setPen(QColor(128, 128, 128));
        p.drawRect(linie);
        p.setPen(Qt::white);
        p.drawRect(linie.translated(1, 1));
    }

private:
    QLabel* titel_ = nullptr;
};

} // namespace

StatistikFenster::StatistikFenster()
{
    setObjectName(QStringLiteral("stat_form"));
    setWindowTitle(QStringLiteral("Statistik"));
    setAttribute(Qt::WA_DeleteOnClose);
    richteFensterEin(this);
    resize(px(6030), px(6105));

    text(this, "Label1", "Spiele gesamt:", {240, 360, 1215, 255}, 2640, 720);
    Spiele_ = label(this, QStringLiteral("Spiele"), {}, twips(2640, 360, 1215, 255));
    text(this, "abgebrochen", "abgebrochene:", {240, 720, 1575, 255}, 2640, 1200);
    abbruch_ = label(this, QStringLiteral("abbruch"), {}, twips(2640, 720, 1335, 255));

    Command1_ = new QPushButton(QStringLiteral("Ok"), this);
    Command1_->setObjectName(QStringLiteral("Command1"));
    Command1_->setAutoDefault(false);
    Command1_->setGeometry(twips(4200, 360, 1335, 375));
    connect(Command1_, &QPushButton::clicked, this, &StatistikFenster::Command1_Click);

    Lernmodus_ =
        new Rahmen(this, QStringLiteral("Lernmodus"), QStringLiteral("Lernmodus"), twips(240, 1200, 5535, 1695));
    text(Lernmodus_, "gelernt", "Spiele im Lernmodus:", {120, 480, 1695, 255}, 2520, 840);
    gelernte_ = label(Lernmodus_, QStringLiteral("gelernte"), {}, twips(2520, 480, 1095, 375));
    text(Lernmodus_, "Label3", "Bewertete Züge:", {120, 840, 1695, 255}, 2520, 1200);
    Zuge_ = label(Lernmodus_, QStringLiteral("Zuge"), {}, twips(2520, 840, 1335, 255));
    text(Lernmodus_, "Neue", "Neue Züge aus letztem Spiel:", {120, 1200, 2295, 375}, 2520, 1665);
    Zugaenge_ = label(Lernmodus_, QStringLiteral("Zugaenge"), {}, twips(2520, 1200, 735, 255));

    Frame1_ = new Rahmen(this, QStringLiteral("Frame1"), QStringLiteral("Siege"), twips(240, 3120, 5535, 2775));
    // Each with the next label or line of the grid to its right and below it.
    struct Text {
        const char* name;
        const char* text;
        int left, top, width;
        int rechts, unten;
    };
    const Text texte[] = {
        {"Label11", "Computer", 1920, 480, 735, 3840, 720}, {"Label10", "User", 3840, 480, 615, 5535, 720},
        {"Label9", "Stärke", 480, 840, 615, 1440, 1200},    {"Label8", "1", 1680, 840, 255, 2040, 1200},
        {"Label4", "2", 2280, 840, 135, 2640, 1200},        {"Label5", "3", 2880, 840, 135, 3240, 1200},
        {"Label6", "1", 3480, 840, 135, 3840, 1200},        {"Label7", "2", 4080, 840, 135, 4440, 1200},
        {"Label12", "3", 4560, 840, 255, 5040, 1200},       {"Label13", "Hennen", 360, 1320, 615, 1440, 1680},
        {"Label14", "Fuchs", 360, 1800, 495, 1440, 2160},   {"Label15", "Gesamt", 360, 2280, 615, 1440, 2520},
    };
    for (const Text& t : texte)
        text(Frame1_, t.name, t.text, {t.left, t.top, t.width, 255}, t.rechts, t.unten);

    // Cells 0..5 the computer's, 6..11 the user's, by row and strength; 12 and 13 the totals.
    constexpr int zeilenTop[] = {1320, 1800};
    constexpr int spaltenLeft[] = {1560, 2160, 2760, 3360, 3960, 4560};
    for (int k = 0; k < 12; ++k) {
        const int spieler = k / 6, zeile = (k / 3) % 2, staerke = k % 3;
        wert_[k] = label(Frame1_, QStringLiteral("wert(%1)").arg(k), {},
                         twips(spaltenLeft[3 * spieler + staerke], zeilenTop[zeile], 375, 255));
    }
    wert_[12] = label(Frame1_, QStringLiteral("wert(12)"), {}, twips(2160, 2280, 375, 255));
    wert_[13] = label(Frame1_, QStringLiteral("wert(13)"), {}, twips(3960, 2280, 375, 255));

    for (const Linie& l : linien)
        zieheLinie(Frame1_, l);
}

void StatistikFenster::Form_Load()
{
    StatistikSatz s;
    ausfuehren([&s] { s = leseStatistik(); });

    Spiele_->setText(zahl(s.gestartet));
    abbruch_->setText(zahl(static_cast<std::int16_t>(s.gestartet - s.abgeschlossen)));
    gelernte_->setText(zahl(s.lernSpiele));
    Zuge_->setText(zahl(s.bewerteteZuege));
    Zugaenge_->setText(zahl(s.letzteNeueZuege));

    const std::array<std::int16_t, 12> werte = {s.pcHennenSiege[0],   s.pcHennenSiege[1],   s.pcHennenSiege[2],
                                                s.pcFuchsSiege[0],    s.pcFuchsSiege[1],    s.pcFuchsSiege[2],
                                                s.userHennenSiege[0], s.userHennenSiege[1], s.userHennenSiege[2],
                                                s.userFuchsSiege[0],  s.userFuchsSiege[1],  s.userFuchsSiege[2]};
    std::int16_t computer = 0, spieler = 0;
    for (int k = 0; k < 12; ++k) {
        wert_[k]->setText(zahl(werte[k]));
        std::int16_t& summe = k < 6 ? computer : spieler;
        summe = static_cast<std::int16_t>(summe + werte[k]); // wraps like the counters
    }
    wert_[12]->setText(zahl(computer));
    wert_[13]->setText(zahl(spieler));

    // A number wider than its label takes room up to the next line of the grid.
    constexpr int rechteLinie[14] = {2040, 2640, 3240, 2040, 2640, 3240, 3840,
                                     4440, 5040, 3840, 4440, 5040, 3240, 5040};
    for (int k = 0; k < 14; ++k)
        breitGenug(wert_[k], px(rechteLinie[k]) - 1);
}

void StatistikFenster::Command1_Click()
{
    close();
}

} // namespace kolvara::ui
