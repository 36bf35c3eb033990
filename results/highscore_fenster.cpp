#include "results/highscore_fenster.h"

#include <algorithm>

#include <QDate>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "results/fenster.h"
#include "ui/ui.h"

namespace kolvara::ui {

using namespace ergebnis;

namespace {

// Where the two windows differ, in twips.
struct Lage {
    const char* name;
    const char* titel;
    int hoehe;                   // client area 4680 wide
    std::array<int, 4> kopfLeft; // "Datum", "Punkte", "Name", "Sieg"
    int zeileTop;                // Top of row 0; rows are 360 apart
    int datumLeft;
    int scoreLeft, scoreWidth, scoreWidthZeile2;
    int userLeft;
    int siegLeft;
    int okLeft, okTop;
    int abbruchLeft, abbruchTop;
};

constexpr Lage fuchsLage{
    "highf", "Highscores Fuchs", 4830, {120, 960, 2040, 3480}, 600, 120, 1080, 855, 855, 2160, 3600, 360, 4320, 2400,
    4320};
constexpr Lage hennenLage{
    "highh", "Highscore Hennen", 4725, {240, 1200, 1920, 3360}, 480, 240, 1320, 495, 615, 2040, 3480, 360, 4200, 2280,
    4200};

// The room of the date column, the same in both lists: from its Left to a
// blank before the points.
int datumRaum(int leer)
{
    return std::min(px(fuchsLage.scoreLeft) - px(fuchsLage.datumLeft),
                    px(hennenLage.scoreLeft) - px(hennenLage.datumLeft)) -
           leer;
}

// The widest date text of this locale: a day in every month of this year,
// and the time alone that a never-filled entry shows.
int datumBreite(const QFontMetrics& fm, bool kurzesJahr)
{
    int breite = fm.horizontalAdvance(datumText(0.0));
    const int jahr = QDate::currentDate().year();
    for (int monat = 1; monat <= 12; ++monat)
        breite = std::max(breite, fm.horizontalAdvance(datumText(datumWert(QDate(jahr, monat, 28)), kurzesJahr)));
    return breite;
}

QString zeilenName(const char* name, int r)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(r);
}

QPushButton* knopf(QWidget* eltern, const QString& name, const QString& text, QRect lage)
{
    auto* b = new QPushButton(text, eltern);
    b->setObjectName(name);
    // Enter and Escape do nothing by themselves.
    b->setAutoDefault(false);
    b->setDefault(false);
    b->setGeometry(lage);
    return b;
}

} // namespace

HighscoreFenster::HighscoreFenster(Liste art) : art_(art)
{
    const Lage& l = art == Liste::highf ? fuchsLage : hennenLage;
    setObjectName(QLatin1String(l.name));
    setWindowTitle(QString::fromUtf8(l.titel));
    setAttribute(Qt::WA_DeleteOnClose);
    if (art == Liste::highf) {
        // The fox list has no maximise button.
        setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                       Qt::WindowCloseButtonHint);
    }
    richteFensterEin(this);
    resize(px(4680), px(l.hoehe));

    const QFont kopf = msSansSerif(9.75, true);
    Label1_ = label(this, QStringLiteral("Label1"), QStringLiteral("Datum"), twips(l.kopfLeft[0], 120, 735, 255));
    Label2_ = label(this, QStringLiteral("Label2"), QStringLiteral("Punkte"), twips(l.kopfLeft[1], 120, 975, 375));
    Label3_ = label(this, QStringLiteral("Label3"), QStringLiteral("Name"), twips(l.kopfLeft[2], 120, 1335, 375));
    Label4_ = label(this, QStringLiteral("Label4"), QStringLiteral("Sieg"), twips(l.kopfLeft[3], 120, 1095, 375));
    for (QLabel* k : {Label1_, Label2_, Label3_, Label4_})
        k->setFont(kopf);
    Label3_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label4_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    for (int r = 0; r < listenZeilen; ++r) {
        const int top = l.zeileTop + 360 * r;
        datum_[r] = label(this, zeilenName("datum", r), {}, twips(l.datumLeft, top, 735, 255));
        score_[r] = label(this, zeilenName("score", r), {},
                          twips(l.scoreLeft, top, r == 2 ? l.scoreWidthZeile2 : l.scoreWidth, 255));
        user_[r] = label(this, zeilenName("user", r), {}, twips(l.userLeft, top, r == 9 ? 1575 : 1455, 255));
        sieg_[r] = label(this, zeilenName("sieg", r), {}, twips(l.siegLeft, top, 975, 255));
        sieg_[r]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }
    // The date column keeps its Left and grows as far as this locale's dates
    // need; a locale whose short date would reach the points writes its year
    // with two digits.
    const QFontMetrics fm = datum_[0]->fontMetrics();
    const int raum = datumRaum(leerraum(datum_[0]));
    kurzesJahr_ = datumBreite(fm, false) > raum;
    const int spalte = std::min(datumBreite(fm, kurzesJahr_), raum);
    for (QLabel* d : datum_)
        if (spalte > d->width())
            d->resize(spalte, d->height());

    ok_ = knopf(this, QStringLiteral("ok"), QStringLiteral("OK"), twips(l.okLeft, l.okTop, 1575, 375));
    Abbruch_ = knopf(this, QStringLiteral("Abbruch"), QStringLiteral("Abbruch"),
                     twips(l.abbruchLeft, l.abbruchTop, 1695, 375));
    // The name boxes lie over the left part of the name labels.
    for (int r = 0; r < listenZeilen; ++r) {
        name1_[r] = new QLineEdit(this);
        name1_[r]->setObjectName(zeilenName("name1", r));
        name1_[r]->setGeometry(twips(l.userLeft, l.zeileTop + 360 * r, 1335, 285));
        name1_[r]->hide();
        connect(name1_[r], &QLineEdit::textChanged, this, [this, r] { name1_Change(static_cast<std::int16_t>(r)); });
    }

    setTabOrder(name1_[0], ok_);
    setTabOrder(ok_, Abbruch_);
    setTabOrder(Abbruch_, name1_[1]);
    for (int r = 1; r + 1 < listenZeilen; ++r)
        setTabOrder(name1_[r], name1_[r + 1]);

    connect(ok_, &QPushButton::clicked, this, &HighscoreFenster::ok_Click);
    connect(Abbruch_, &QPushButton::clicked, this, &HighscoreFenster::Abbruch_Click);
}

void HighscoreFenster::Form_Load(Kol& kol)
{
    laden();
    anzeigen(kol);
    // The focus goes to the first control in the tab order that can take it.
    if (!name1_[0]->isHidden())
        name1_[0]->setFocus();
    else
        ok_->setFocus();
}

void HighscoreFenster::laden()
{
    ausfuehren([this] { liste_ = leseScoreliste(scoreDatei(art_)); });
}

void HighscoreFenster::speichern()
{
    ausfuehren([this] { schreibeScoreliste(scoreDatei(art_), liste_); });
}

void HighscoreFenster::zeigeZeile(int r)
{
    const Scoresatz& s = liste_[static_cast<std::size_t>(r)];
    datum_[r]->setText(datumText(s.spielDatum, kurzesJahr_));
    score_[r]->setText(QString::number(s.punktzahl));
    user_[r]->setText(vonWindows1252(bisNul(s.spielerName)));
    sieg_[r]->setText(vonWindows1252(bisNul(s.siegText)));

    // A text wider than its column takes room up to a blank before the next
    // column's text: the date up to the points, the points up to the name, the
    // name up to the centred win text.
    const int leer = leerraum(datum_[r]);
    breitGenug(datum_[r], score_[r]->x() - leer);
    breitGenug(score_[r], user_[r]->x() - leer);
    const int siegText =
        sieg_[r]->x() + (sieg_[r]->width() - sieg_[r]->fontMetrics().horizontalAdvance(sieg_[r]->text())) / 2;
    breitGenug(user_[r], siegText - leer);
}

void HighscoreFenster::anzeigen(Kol& kol)
{
    for (int r = 0; r < listenZeilen; ++r)
        zeigeZeile(r);
    // Taken also when the score finds no place: the result is gone then.
    if (const auto ergebnis = kol.ergebnisAbholen(art_))
        einfuegen(ergebnis->score, ergebnis->u_is_sieger);
}

void HighscoreFenster::einfuegen(std::int16_t punkte, const std::string& siegText)
{
    neuIndex_ = kolvara::einfuegen(liste_, punkte, siegText, heute());
    if (neuIndex_ >= listenZeilen)
        return;
    for (int r = neuIndex_; r < listenZeilen; ++r)
        zeigeZeile(r);
    name1_[neuIndex_]->show();
}

void HighscoreFenster::name1_Change(std::int16_t Index)
{
    // Only the box of row neuIndex is ever shown. The label under it stays as it is.
    liste_[static_cast<std::size_t>(neuIndex_)].spielerName = festerText<15>(alsWindows1252(name1_[Index]->text(), 15));
}

void HighscoreFenster::ok_Click()
{
    speichern();
    close();
}

void HighscoreFenster::Abbruch_Click()
{
    close();
}

} // namespace kolvara::ui
