// The end check after every move, the rules of the end, the points and the
// end-of-game processing.
#include "game/kol.h"
#include "game/statistics.h"

namespace kolvara {

bool Kol::endecheck(std::int16_t figur)
{
    bool ende = false;
    pstoSits();
    spielende(figur);
    if (zugnummer == 149) {
        // The draw at 149 positions stands over whatever the rules decided.
        ergebnis = 3;
        sperren(0);
    }
    if (ergebnis > 0) {
        sw_spielende = true;
        ende = true;
    }
    const std::optional<std::int16_t> p = punkte();
    screen.setPanel(3, "Punkte: " + (p ? std::to_string(*p) : std::string()));
    if (sw_spielende)
        beende();
    return ende;
}

void Kol::spielende(std::int16_t figur)
{
    int n = 0;
    int g = 0;
    for (int x = 0; x < 7; ++x)
        for (int y = 0; y < 7; ++y)
            if (ps[x][y] == codeHenne) {
                ++n;
                if (x >= 2 && x <= 4 && y <= 2)
                    ++g;
            }

    ergebnis = 0;
    if (g == 9) {
        ergebnis = 1;
        screen.message("Die Hennen haben gewonnen!");
        sperren(0);
        u_is_sieger = PC == 0 ? "Ja" : "Nein";
    }
    if (n < 9) {
        ergebnis = 2;
        screen.message("Der Fuchs hat gewonnen!");
        sperren(0);
        u_is_sieger = PC == 1 ? "Ja" : "Nein";
    }
    if (nachX == 0 && nachY == 0) {
        if (figur == codeHenne) {
            ergebnis = 2;
            screen.message("Der Fuchs hat gewonnen");
            sperren(0);
            u_is_sieger = PC == 1 ? "Ja" : "Nein";
        } else if (figur == codeFuchs) {
            ergebnis = 3;
            screen.message("Remis: Die Hennen können ihr Ziel nicht erreichen.");
            sperren(0);
            u_is_sieger = "Nein";
        }
    }
}

std::optional<std::int16_t> Kol::punkte()
{
    std::int16_t s = 0;
    for (int x = 0; x < 7; ++x)
        for (int y = 0; y < 7; ++y)
            if (ps[x][y] == codeHenne)
                s = static_cast<std::int16_t>(s + tafeln.hennenWert[x][y]);
    if (PC == 0) {
        score = s;
        return s;
    }
    if (PC == 1) {
        score = static_cast<std::int16_t>(640 - s);
        return score;
    }
    return std::nullopt;
}

void Kol::beende()
{
    switch (ergebnis) {
    case 1: sanktion(3, -3, 1); break;
    case 2: sanktion(-3, 3, 1); break;
    case 3: sw_spielende = false; break;
    default: break;
    }
    screen.showLabel(Label::speichern_msg, true);
    if (Lernmodus == 1)
        speichern();
    statistik();
    screen.showLabel(Label::speichern_msg, false);
    if (PC == 0)
        screen.showHighscore(Liste::highh);
    else if (PC == 1)
        screen.showHighscore(Liste::highf);
}

void Kol::statistik()
{
    aendereStatistik([this](StatistikSatz& s) { zaehleAbschluss(s, {PC, Staerke, Lernmodus, ergebnis, neueZuege}); });
}

bool ergebnisWartet(Liste liste, const Kol& kol)
{
    if (liste == Liste::highf && kol.fuchs_null)
        return false;
    return kol.sw_spielende && kol.score > 0;
}

} // namespace kolvara
