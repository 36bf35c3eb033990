// The computer fox's turn and its choice among the candidates.
#include "game/fox.h"

#include <algorithm>
#include <cstdlib>

namespace kolvara {

Fuchsspieler::Fuchsspieler(const Wertetafeln& tafeln, Random& random, Gedaechtnis& gedaechtnis)
    : tafeln_(tafeln), random_(random), gedaechtnis_(gedaechtnis)
{
}

Fuchszuege Fuchsspieler::berechneFuchs(bool fiktiv, Brett& Feld)
{
    Fuchszuege zuege;
    // Feld is changed at once because the next scan of a chain must see the new position. The
    // jumped hen is at the midpoint: a jump from (2, 2) to (2, 4) empties (2, 3).
    auto ausfuehren = [&](const Zug& z, bool sprung) {
        Feld[z.vonX][z.vonY] = codeLeer;
        Feld[z.nachX][z.nachY] = codeFuchs;
        if (sprung)
            Feld[(z.vonX + z.nachX) / 2][(z.vonY + z.nachY) / 2] = codeLeer;
        zuege.push_back(z);
    };

    scanfuchs(Feld);
    initzugwert();

    // Stage 1: jumps; only the fox that jumped first may go on jumping.
    scan(fuchsPos_[0], fuchsPos_[1], Feld, 0);
    scan(fuchsPos_[2], fuchsPos_[3], Feld, 8);
    if (auto sprung = zugAuswahl(fiktiv, Feld)) {
        do {
            ausfuehren(*sprung, true);
            // Clearing the table also removes the other fox's slots 8 to 15, so it can't take over
            // the chain. The jumper goes on in slots 0 to 7, whichever fox it was.
            initzugwert();
            fuchsPos_[0] = sprung->nachX;
            fuchsPos_[1] = sprung->nachY;
            scan(sprung->nachX, sprung->nachY, Feld, 0);
        } while ((sprung = zugAuswahl(fiktiv, Feld)));
        return zuege;
    }

    // Stage 2: steps towards places from which hens can be jumped.
    if (scanpots(0, Feld) == 1) {
        // While no fox has a neighbouring place with potential, each pass spreads the potential
        // one step further, so hens further away draw the fox too. If nothing is chosen in six
        // passes, stage 3 decides.
        for (int durchgang = 0; durchgang < 6; ++durchgang) {
            initzugwert();
            const bool a = zugDa(fuchsPos_[0], fuchsPos_[1], 0);
            const bool b = zugDa(fuchsPos_[2], fuchsPos_[3], 8);
            if (a || b) {
                if (const auto schritt = zugAuswahl(fiktiv, Feld)) {
                    ausfuehren(*schritt, false);
                    return zuege;
                }
            } else {
                scanpots(1, Feld);
            }
        }
    }

    // Stage 3: any step onto an empty place.
    initzugwert();
    zugLeer(fuchsPos_[0], fuchsPos_[1], 0, Feld);
    zugLeer(fuchsPos_[2], fuchsPos_[3], 8, Feld);
    if (const auto schritt = zugAuswahl(fiktiv, Feld))
        ausfuehren(*schritt, false);
    return zuege;
}

// The first pass finds the highest value and counts how often it occurs, the second picks among
// equals. Since best starts at 0, slots with 0 or a negative value never win.
std::optional<Zug> Fuchsspieler::zugAuswahl(bool fiktiv, const Brett& Feld)
{
    std::int16_t best = 0;
    int anzahl = 0;
    int gemerkt = 0;
    for (int k = 0; k < 16; ++k) {
        if (zugwert_[5 * k] > 0 && !fiktiv) {
            // psffigzug plays the candidate on psProbe_, so the board is copied afresh for each
            // one. The value is read only afterwards, because the credit changes it.
            trans(Feld);
            psffigzug(i16(k));
        }
        const std::int16_t v = zugwert_[5 * k];
        if (v > 0 && v == best) {
            ++anzahl;
        } else if (v > best) {
            best = v;
            anzahl = 1;
            gemerkt = k;
        }
    }
    if (best == 0)
        return std::nullopt;

    int gewaehlt = gemerkt;
    if (anzahl > 1) {
        // r is counted down only at slots that hold the best value: with values 12, 15, 15 and r =
        // 2, the second 15 is taken.
        int r = zufallsRang(random_, anzahl);
        for (int k = 0; k < 16; ++k)
            if (zugwert_[5 * k] == best && --r == 0) {
                gewaehlt = k;
                break;
            }
    }
    const int c = 5 * gewaehlt;
    return Zug{zugwert_[c + 1], zugwert_[c + 2], zugwert_[c + 3], zugwert_[c + 4]};
}

void Fuchsspieler::psffigzug(std::int16_t i)
{
    const int c = 5 * i;
    const int x0 = zugwert_[c + 1], y0 = zugwert_[c + 2];
    const int x1 = zugwert_[c + 3], y1 = zugwert_[c + 4];
    psProbe_[x0][y0] = codeLeer;
    psProbe_[x1][y1] = codeFuchs;
    // Only a jump covers two cells and so has a hen between; a plain step must not empty anything
    // else.
    if (std::abs(x1 - x0) > 1 || std::abs(y1 - y0) > 1)
        psProbe_[x0 + (x1 - x0) / 2][y0 + (y1 - y0) / 2] = codeLeer;
    // Value plus credit; a candidate the generators valued stays eligible.
    const int summe = zugwert_[c] + gedaechtnis_.erinnern(psProbe_, codeFuchs);
    // The sum is formed as int and then limited to what a slot can hold. A value of 12 with a
    // credit of -20 becomes 1, not -8, so it stays above the 0 that means no candidate.
    zugwert_[c] = i16(std::clamp(summe, 1, 32767));
}

void Fuchsspieler::trans(const Brett& Feld)
{
    for (int x = 0; x <= 6; ++x)
        for (int y = 0; y <= 6; ++y)
            psProbe_[x][y] = Feld[x][y];
}

} // namespace kolvara
