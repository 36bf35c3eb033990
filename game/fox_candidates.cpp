// The fox's candidate moves and their values: jumps, steps towards places
// from which hens can be jumped, and plain steps.
#include "game/kol.h"

namespace kolvara {

namespace {

// Direction k of a fox's eight candidates: column step outer, row step inner.
constexpr std::int16_t richtungA[8] = {-1, -1, -1, 0, 0, 1, 1, 1};
constexpr std::int16_t richtungB[8] = {-1, 0, 1, -1, 1, -1, 0, 1};

} // namespace

void Kol::initzugwert()
{
    zugwert.fill(0);
}

void Kol::scanfuchs(const Brett& Feld)
{
    bool ersterGefunden = false;
    for (std::int16_t x = 0; x <= 6; ++x)
        for (std::int16_t y = 0; y <= 6; ++y)
            if (Feld[x][y] == codeFuchs) {
                if (!ersterGefunden) {
                    fuchsPos[0] = x;
                    fuchsPos[1] = y;
                    ersterGefunden = true;
                } else {
                    fuchsPos[2] = x;
                    fuchsPos[3] = y;
                    return;
                }
            }
}

void Kol::scan(std::int16_t x, std::int16_t y, const Brett& Feld, std::int16_t i)
{
    for (int k = 0; k < 8; ++k) {
        const std::int16_t a = richtungA[k];
        const std::int16_t b = richtungB[k];
        std::int16_t v = issprung(x, y, a, b, Feld);
        // A capture inside the goal area earns more the nearer the top row.
        if (v > 0 && x + a >= 2 && x + a <= 4) {
            const int zeile = y + b;
            if (zeile == 0)
                v = i16(v + 60);
            else if (zeile == 1)
                v = i16(v + 40);
            else if (zeile == 2)
                v = i16(v + 10);
        }
        const int c = 5 * (i + k);
        zugwert[c] = v;
        zugwert[c + 1] = x;
        zugwert[c + 2] = y;
        zugwert[c + 3] = i16(x + 2 * a);
        zugwert[c + 4] = i16(y + 2 * b);
    }
}

// Whether the fox on (x, y) can jump in direction (a, b) on Feld. The landing
// place is tested to lie in the grid before any cell is read.
static bool sprungFrei(const Brett& Feld, int x, int y, int a, int b, int leer, int henne)
{
    const int zx = x + 2 * a;
    const int zy = y + 2 * b;
    if (zx < 0 || zx > 6 || zy < 0 || zy > 6)
        return false;
    if (!(Kol::geradeZahl(static_cast<std::int16_t>(x)) == Kol::geradeZahl(static_cast<std::int16_t>(y)) || a == 0 || b == 0))
        return false;
    return Feld[zx][zy] == leer && Feld[x + a][y + b] == henne;
}

std::int16_t Kol::issprung(std::int16_t x, std::int16_t y, std::int16_t a, std::int16_t b, const Brett& Feld) const
{
    if (!sprungFrei(Feld, x, y, a, b, codeLeer, codeHenne))
        return 0;
    const auto zx = i16(x + 2 * a);
    const auto zy = i16(y + 2 * b);
    std::int16_t w = i16(beuteWert[x + a][y + b] - fuchsWert[x][y] + fuchsWert[zx][zy]);
    // Follow-up jumps from the landing place, one level deep, all added up.
    Brett kopie = Feld;
    kopie[x + a][y + b] = codeLeer;
    for (int k = 0; k < 8; ++k)
        w = i16(w + is2sprung(zx, zy, richtungA[k], richtungB[k], kopie));
    return w;
}

std::int16_t Kol::is2sprung(std::int16_t x, std::int16_t y, std::int16_t a, std::int16_t b, const Brett& Feld) const
{
    if (!sprungFrei(Feld, x, y, a, b, codeLeer, codeHenne))
        return 0;
    return i16(beuteWert[x + a][y + b] - fuchsWert[x][y] + fuchsWert[x + 2 * a][y + 2 * b]);
}

std::int16_t Kol::scanpots(std::int16_t z, const Brett& Feld)
{
    std::int16_t ergebnis1 = 0;
    if (z == 0) {
        // The potential of an empty place: the prey a fox standing there could jump.
        for (auto& spalte : pots)
            spalte.fill(0);
        for (std::int16_t x = 0; x <= 6; ++x)
            for (std::int16_t y = 0; y <= 6; ++y) {
                if (Feld[x][y] != codeLeer)
                    continue;
                for (std::int16_t da = -1; da <= 1; ++da)
                    for (std::int16_t db = -1; db <= 1; ++db)
                        if (korrekt(x, y, i16(2 * da), i16(2 * db)) && Feld[x + 2 * da][y + 2 * db] == codeLeer &&
                            Feld[x + da][y + db] == codeHenne) {
                            pots[x][y] = i16(pots[x][y] + beuteWert[x + da][y + db]);
                            ergebnis1 = 1;
                            if (db == 1)
                                pots[x][y] = i16(pots[x][y] + 8);
                        }
            }
        return ergebnis1;
    }

    // Spreading: every empty line neighbour of a place with potential receives it.
    Brett neu{};
    for (std::int16_t x = 0; x <= 6; ++x)
        for (std::int16_t y = 0; y <= 6; ++y) {
            if (pots[x][y] <= 0)
                continue;
            for (std::int16_t da = -1; da <= 1; ++da)
                for (std::int16_t db = -1; db <= 1; ++db)
                    if (korrekt(x, y, da, db) && Feld[x + da][y + db] == codeLeer) {
                        neu[x + da][y + db] = i16(neu[x + da][y + db] + pots[x][y]);
                        ergebnis1 = 1;
                    }
        }
    for (int x = 0; x <= 6; ++x)
        for (int y = 0; y <= 6; ++y)
            pots[x][y] = neu[x][y];
    return ergebnis1;
}

bool Kol::zugDa(std::int16_t x, std::int16_t y, std::int16_t i)
{
    bool gefunden = false;
    for (int k = 0; k < 8; ++k) {
        const std::int16_t a = richtungA[k];
        const std::int16_t b = richtungB[k];
        if (korrekt(x, y, a, b) && pots[x + a][y + b] > 0) {
            const int c = 5 * (i + k);
            zugwert[c] = i16(fuchsWert[x + a][y + b] - fuchsWert[x][y] + pots[x + a][y + b]);
            zugwert[c + 1] = x;
            zugwert[c + 2] = y;
            zugwert[c + 3] = i16(x + a);
            zugwert[c + 4] = i16(y + b);
            gefunden = true;
        }
    }
    return gefunden;
}

void Kol::zugLeer(std::int16_t x, std::int16_t y, std::int16_t i, const Brett& Feld)
{
    for (int k = 0; k < 8; ++k) {
        const std::int16_t a = richtungA[k];
        const std::int16_t b = richtungB[k];
        if (korrekt(x, y, a, b) && Feld[x + a][y + b] == codeLeer) {
            const int c = 5 * (i + k);
            zugwert[c] = i16(fuchsWert[x + a][y + b] - fuchsWert[x][y] + 10);
            zugwert[c + 1] = x;
            zugwert[c + 2] = y;
            zugwert[c + 3] = i16(x + a);
            zugwert[c + 4] = i16(y + b);
        }
    }
}

} // namespace kolvara
