// The end check after every move, the rules of the end, the points and the
// end-of-game processing.
#include "game/kol.h"
#include "game/statistics.h"

namespace kolvara {

// Call it after each move, with figur as the cell code of the side that moved. The answer is kept
// in a local variable because beende clears sw_spielende_ on a draw, while the caller must still
// learn that the game is over.
bool Kol::endecheck(std::int16_t figur)
{
    bool ende = false;
    pstoSits();
    spielende(figur);
    if (zugnummer_ == 149) {
        // The draw at 149 positions stands over whatever the rules decided.
        ergebnis_ = 3;
        sperren(0);
    }
    if (ergebnis_ > 0) {
        sw_spielende_ = true;
        ende = true;
    }
    // The score is worked out before beende, so score_ already belongs to the final position when
    // the high-score list is shown.
    const std::optional<std::int16_t> p = punkte();
    screen_.setPanel(3, "Punkte: " + (p ? std::to_string(*p) : std::string()));
    if (sw_spielende_)
        beende();
    return ende;
}

// The hens win with all nine places of the goal (columns 2 to 4, rows 0 to 2) filled. The fox wins
// once fewer than nine hens are left, since they can no longer fill it: from 20 hens that takes 12
// captures, 20 - 12 = 8.
void Kol::spielende(std::int16_t figur)
{
    int n = 0;
    int g = 0;
    for (int x = 0; x < 7; ++x)
        for (int y = 0; y < 7; ++y)
            if (ps_[x][y] == codeHenne) {
                ++n;
                if (x >= 2 && x <= 4 && y <= 2)
                    ++g;
            }

    ergebnis_ = 0;
    if (g == 9) {
        ergebnis_ = 1;
        screen_.message("Die Hennen haben gewonnen!");
        sperren(0);
        u_is_sieger_ = PC_ == 0 ? "Ja" : "Nein";
    }
    if (n < 9) {
        ergebnis_ = 2;
        screen_.message("Der Fuchs hat gewonnen!");
        sperren(0);
        u_is_sieger_ = PC_ == 1 ? "Ja" : "Nein";
    }
    // A target of (0, 0) lies outside the cross and stands for a turn without a move. Tested last,
    // it replaces a result set above.
    if (nachX_ == 0 && nachY_ == 0) {
        if (figur == codeHenne) {
            ergebnis_ = 2;
            screen_.message("Der Fuchs hat gewonnen");
            sperren(0);
            u_is_sieger_ = PC_ == 1 ? "Ja" : "Nein";
        } else if (figur == codeFuchs) {
            ergebnis_ = 3;
            screen_.message("Remis: Die Hennen können ihr Ziel nicht erreichen.");
            sperren(0);
            u_is_sieger_ = "Nein";
        }
    }
}

// With PC_ 0 the score is the hens' sum, with PC_ 1 it is 640 minus that sum: the starting
// position sums to 217, which gives 217 or 423. For other values score_ stays as it is and the
// panel shows no number.
std::optional<std::int16_t> Kol::punkte()
{
    std::int16_t s = 0;
    for (int x = 0; x < 7; ++x)
        for (int y = 0; y < 7; ++y)
            if (ps_[x][y] == codeHenne)
                s = static_cast<std::int16_t>(s + tafeln_.hennenWert[x][y]);
    if (PC_ == 0) {
        score_ = s;
        return s;
    }
    if (PC_ == 1) {
        score_ = static_cast<std::int16_t>(640 - s);
        return score_;
    }
    return std::nullopt;
}

void Kol::beende()
{
    switch (ergebnis_) {
    case 1: sanktion(3, -3, 1); break;
    case 2: sanktion(-3, 3, 1); break;
    // A draw earns no high-score entry: with the flag cleared, ergebnisAbholen returns nothing.
    case 3: sw_spielende_ = false; break;
    default: break;
    }
    screen_.showLabel(Label::speichern_msg, true);
    if (Lernmodus_ == 1)
        speichern();
    statistik();
    screen_.showLabel(Label::speichern_msg, false);
    if (PC_ == 0)
        screen_.showHighscore(Liste::highh);
    else if (PC_ == 1)
        screen_.showHighscore(Liste::highf);
}

void Kol::statistik()
{
    aendereStatistik([this](StatistikSatz& s) {
        zaehleAbschluss(s, {PC_, Staerke_, Lernmodus_, ergebnis_, neueZuege_});
    });
}

// Hands a result out once, because the flag is cleared on the way. A call that is turned away
// leaves the flag set, so the result can still be fetched later.
std::optional<WartendesErgebnis> Kol::ergebnisAbholen(Liste liste)
{
    if (liste == Liste::highf && fuchs_null_)
        return std::nullopt;
    if (!sw_spielende_ || score_ <= 0)
        return std::nullopt;
    sw_spielende_ = false;
    return WartendesErgebnis{score_, u_is_sieger_};
}

} // namespace kolvara
