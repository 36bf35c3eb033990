// The must-jump rule: a fox that could have jumped and stepped instead is
// parked on place 0 until the next fox jump; a second offence ends the game.
#include "game/kol.h"

namespace kolvara {

namespace {

struct Platz {
    std::int16_t x, y;
};

// The fox slots of a position key: first fox, second fox.
Platz ersterFuchs(const Schluessel& k) { return {static_cast<std::int16_t>(k[7] - 64), static_cast<std::int16_t>(k[8] - 64)}; }
Platz zweiterFuchs(const Schluessel& k) { return {static_cast<std::int16_t>(k[9] - 64), static_cast<std::int16_t>(k[10] - 64)}; }

bool geparkt(Platz p) { return p.x == 0 && p.y == 0; }

} // namespace

void Kol::fuchsEinsetzen()
{
    const Schluessel& letzte = sits[static_cast<std::size_t>(zugnummer - 1)].pos;
    if (!geparkt(ersterFuchs(letzte)) && !geparkt(zweiterFuchs(letzte)))
        return;
    // The first empty place, column by column, of rows 2 to 6.
    for (std::int16_t x = 0; x <= 6; ++x)
        for (std::int16_t y = 2; y <= 6; ++y)
            if (ps[x][y] == codeLeer) {
                vonX = 0;
                vonY = 0;
                nachX = x;
                nachY = y;
                screen.message("Der ausgeschlossene Fuchs wird wieder eingesetzt");
                zug(false);
                return;
            }
}

void Kol::sitsTopsfig()
{
    for (int x = 0; x <= 6; ++x)
        for (int y = 0; y <= 6; ++y)
            psfig[x][y] = ps[x][y] == codeFuchs ? codeLeer : ps[x][y];

    // The foxes where they stood before the fox's last move.
    const Schluessel& vorher = sits[static_cast<std::size_t>(zugnummer - 2)].pos;
    const Platz a = ersterFuchs(vorher);
    const Platz b = zweiterFuchs(vorher);
    const bool einFuchs = geparkt(a) || geparkt(b);
    psfig[a.x][a.y] = codeFuchs;
    psfig[b.x][b.y] = codeFuchs;

    const bool jA = isjump(a.x, a.y);
    const bool jB = isjump(b.x, b.y);
    if (!jA && !jB)
        return;

    // The fox to take off stands in the latest key in the slot of the fox that could have jumped.
    const Schluessel& letzte = sits[static_cast<std::size_t>(zugnummer - 1)].pos;
    const Platz a2 = ersterFuchs(letzte);
    const Platz b2 = zweiterFuchs(letzte);
    Platz weg = a2;
    if (jB && !jA)
        weg = b2;
    else if (jA && jB && b2.y < a2.y)
        weg = b2;
    vonX = weg.x;
    vonY = weg.y;
    nachX = 0;
    nachY = 0;

    screen.message("Der Fuchs hätte springen können. Bis zum nächsten Sprung wird er vom Feld genommen.");
    if (!einFuchs) {
        zug(false);
    } else {
        fuchs_null = true;
        endecheck(codeFuchs);
    }
}

bool Kol::isjump(std::int16_t x, std::int16_t y) const
{
    for (int a = -1; a <= 1; ++a)
        for (int b = -1; b <= 1; ++b) {
            if (sprungFrei(psfig, x, y, a, b))
                return true;
        }
    return false;
}

} // namespace kolvara
