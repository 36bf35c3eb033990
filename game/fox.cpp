// The computer fox: a jump (continued as a chain) if there is one, else a step
// towards jump potential, else any step onto an empty place.
#include "game/kol.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace kolvara {

void Kol::berechneFuchs(bool fiktiv, Brett& Feld)
{
    std::optional<LernZug> lernZug;
    if (!fiktiv) {
        lernZug.emplace(*this);
        screen.showLabel(Label::f_zug, true);
    }
    nachX = 0;
    nachY = 0;

    auto ausfuehren = [&](bool sprung) {
        if (!fiktiv) {
            zug(true);
            screen.showLabel(Label::f_zug, false);
        } else {
            psfig[vonX][vonY] = codeLeer;
            psfig[nachX][nachY] = codeFuchs;
            if (sprung)
                psfig[(vonX + nachX) / 2][(vonY + nachY) / 2] = codeLeer;
        }
    };

    scanfuchs(Feld);
    initzugwert();

    // Stage 1: jumps; only the fox that jumped first may go on jumping.
    scan(fuchsPos[0], fuchsPos[1], Feld, 0);
    scan(fuchsPos[2], fuchsPos[3], Feld, 8);
    if (zugAuswahl(fiktiv)) {
        do {
            ausfuehren(true);
            initzugwert();
            fuchsPos[0] = nachX;
            fuchsPos[1] = nachY;
            scan(nachX, nachY, Feld, 0);
        } while (zugAuswahl(fiktiv));
        return;
    }

    // Stage 2: steps towards places from which hens can be jumped.
    bool gezogen = false;
    if (scanpots(0, Feld) == 1) {
        for (int durchgang = 0; durchgang < 6 && !gezogen; ++durchgang) {
            initzugwert();
            const bool a = zugDa(fuchsPos[0], fuchsPos[1], 0);
            const bool b = zugDa(fuchsPos[2], fuchsPos[3], 8);
            if (a || b) {
                if (zugAuswahl(fiktiv)) {
                    ausfuehren(false);
                    gezogen = true;
                }
            } else {
                scanpots(1, Feld);
            }
        }
    }

    // Stage 3: any step onto an empty place.
    if (!gezogen) {
        initzugwert();
        zugLeer(fuchsPos[0], fuchsPos[1], 0, Feld);
        zugLeer(fuchsPos[2], fuchsPos[3], 8, Feld);
        if (zugAuswahl(fiktiv))
            ausfuehren(false);
    }
}

bool Kol::zugAuswahl(bool fiktiv)
{
    std::int16_t best = 0;
    int anzahl = 0;
    int gemerkt = 0;
    for (int k = 0; k < 16; ++k) {
        if (zugwert[5 * k] > 0 && !fiktiv) {
            trans(fiktiv);
            psffigzug(i16(k));
        }
        const std::int16_t v = zugwert[5 * k];
        if (v > 0 && v == best) {
            ++anzahl;
        } else if (v > best) {
            best = v;
            anzahl = 1;
            gemerkt = k;
        }
    }
    if (best == 0)
        return false;

    int gewaehlt = gemerkt;
    if (anzahl > 1) {
        int r = zufallsRang(random, anzahl);
        for (int k = 0; k < 16; ++k)
            if (zugwert[5 * k] == best && --r == 0) {
                gewaehlt = k;
                break;
            }
    }
    vonX = zugwert[5 * gewaehlt + 1];
    vonY = zugwert[5 * gewaehlt + 2];
    nachX = zugwert[5 * gewaehlt + 3];
    nachY = zugwert[5 * gewaehlt + 4];
    return true;
}

void Kol::psffigzug(std::int16_t i)
{
    const int c = 5 * i;
    const int x0 = zugwert[c + 1], y0 = zugwert[c + 2];
    const int x1 = zugwert[c + 3], y1 = zugwert[c + 4];
    psProbe[x0][y0] = codeLeer;
    psProbe[x1][y1] = codeFuchs;
    if (std::abs(x1 - x0) > 1 || std::abs(y1 - y0) > 1)
        psProbe[x0 + (x1 - x0) / 2][y0 + (y1 - y0) / 2] = codeLeer;
    // Value plus credit; a candidate the generators valued stays eligible.
    const int summe = zugwert[c] + erinnern(psProbe, codeFuchs);
    zugwert[c] = i16(std::clamp(summe, 1, 32767));
}

void Kol::trans(bool)
{
    for (int x = 0; x <= 6; ++x)
        for (int y = 0; y <= 6; ++y)
            psProbe[x][y] = ps[x][y];
}

} // namespace kolvara
