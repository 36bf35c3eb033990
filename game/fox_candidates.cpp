// The fox's candidate moves and their values: jumps, steps towards places
// from which hens can be jumped, and plain steps.
#include "game/fox.h"

namespace kolvara {

namespace {

// Direction k of a fox's eight candidates: column step outer, row step inner.
constexpr std::int16_t richtungA[8] = {-1, -1, -1, 0, 0, 1, 1, 1};
// Read in pairs with richtungA: k = 0 is (-1, -1), k = 3 is (0, -1), k = 7 is (1, 1). The pair (0,
// 0) is left out, which makes eight slots per fox.
constexpr std::int16_t richtungB[8] = {-1, 0, 1, -1, 1, -1, 0, 1};

} // namespace

// A value of 0 marks a slot as no candidate, so clearing keeps moves of an earlier search from
// being chosen. zugDa and zugLeer rely on it, as they write only the slots of moves they find.
void Fuchsspieler::initzugwert()
{
    zugwert_.fill(0);
}

// In the starting position this gives 2, 2 for fox A and 4, 2 for fox B. The search stops at the
// second fox.
void Fuchsspieler::scanfuchs(const Brett& Feld)
{
    bool ersterGefunden = false;
    for (std::int16_t x = 0; x <= 6; ++x)
        for (std::int16_t y = 0; y <= 6; ++y)
            if (Feld[x][y] == codeFuchs) {
                if (!ersterGefunden) {
                    fuchsPos_[0] = x;
                    fuchsPos_[1] = y;
                    ersterGefunden = true;
                } else {
                    fuchsPos_[2] = x;
                    fuchsPos_[3] = y;
                    return;
                }
            }
}

// All eight slots are written, even where there is no jump. Their target may then lie outside the
// grid, but the value 0 keeps zugAuswahl from using it.
void Fuchsspieler::scan(std::int16_t x, std::int16_t y, const Brett& Feld, std::int16_t i)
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
        zugwert_[c] = v;
        zugwert_[c + 1] = x;
        zugwert_[c + 2] = y;
        zugwert_[c + 3] = i16(x + 2 * a);
        zugwert_[c + 4] = i16(y + 2 * b);
    }
}

std::int16_t Fuchsspieler::issprung(std::int16_t x, std::int16_t y, std::int16_t a, std::int16_t b,
                                    const Brett& Feld) const
{
    if (!sprungFrei(Feld, x, y, a, b))
        return 0;
    const auto zx = i16(x + 2 * a);
    const auto zy = i16(y + 2 * b);
    std::int16_t w = i16(tafeln_.beuteWert[x + a][y + b] - tafeln_.fuchsWert[x][y] + tafeln_.fuchsWert[zx][zy]);
    // Follow-up jumps from the landing place, one level deep, all added up.
    Brett kopie = Feld;
    // The hen just taken must be gone from the copy, or a follow-up jump straight back over her
    // would count her twice.
    kopie[x + a][y + b] = codeLeer;
    for (int k = 0; k < 8; ++k)
        w = i16(w + is2sprung(zx, zy, richtungA[k], richtungB[k], kopie));
    return w;
}

// Uses the same formula as issprung but looks no further, which ends the search after the second
// jump.
std::int16_t Fuchsspieler::is2sprung(std::int16_t x, std::int16_t y, std::int16_t a, std::int16_t b,
                                     const Brett& Feld) const
{
    if (!sprungFrei(Feld, x, y, a, b))
        return 0;
    return i16(tafeln_.beuteWert[x + a][y + b] - tafeln_.fuchsWert[x][y] + tafeln_.fuchsWert[x + 2 * a][y + 2 * b]);
}

// Returns 1 when some place received potential. The call with z = 0 has to come first in a turn,
// since it clears what the previous search left in pots_; later calls spread what is there.
std::int16_t Fuchsspieler::scanpots(std::int16_t z, const Brett& Feld)
{
    std::int16_t ergebnis1 = 0;
    if (z == 0) {
        // The potential of an empty place: the prey a fox standing there could jump.
        for (auto& spalte : pots_)
            spalte.fill(0);
        for (std::int16_t x = 0; x <= 6; ++x)
            for (std::int16_t y = 0; y <= 6; ++y) {
                if (Feld[x][y] != codeLeer)
                    continue;
                for (std::int16_t da = -1; da <= 1; ++da)
                    for (std::int16_t db = -1; db <= 1; ++db)
                        if (korrekt(x, y, i16(2 * da), i16(2 * db)) && Feld[x + 2 * da][y + 2 * db] == codeLeer &&
                            Feld[x + da][y + db] == codeHenne) {
                            pots_[x][y] = i16(pots_[x][y] + tafeln_.beuteWert[x + da][y + db]);
                            ergebnis1 = 1;
                            // A jump down the board counts 8 more: an empty (3, 1) above a hen on
                            // (3, 2) with (3, 3) empty gets 10 + 8 = 18.
                            if (db == 1)
                                pots_[x][y] = i16(pots_[x][y] + 8);
                        }
            }
        return ergebnis1;
    }

    // Spreading: every empty line neighbour of a place with potential receives it.
    Brett neu{};
    for (std::int16_t x = 0; x <= 6; ++x)
        for (std::int16_t y = 0; y <= 6; ++y) {
            if (pots_[x][y] <= 0)
                continue;
            for (std::int16_t da = -1; da <= 1; ++da)
                for (std::int16_t db = -1; db <= 1; ++db)
                    if (korrekt(x, y, da, db) && Feld[x + da][y + db] == codeLeer) {
                        neu[x + da][y + db] = i16(neu[x + da][y + db] + pots_[x][y]);
                        ergebnis1 = 1;
                    }
        }
    for (int x = 0; x <= 6; ++x)
        for (int y = 0; y <= 6; ++y)
            pots_[x][y] = neu[x][y];
    return ergebnis1;
}

// Needs no look at the board, because scanpots gives potential to empty places only. True means
// that a slot was written, not that its value is above 0: a potential of 4 on a step from a 9 to a
// 4 gives -1, so the caller must still ask zugAuswahl.
bool Fuchsspieler::zugDa(std::int16_t x, std::int16_t y, std::int16_t i)
{
    bool gefunden = false;
    for (int k = 0; k < 8; ++k) {
        const std::int16_t a = richtungA[k];
        const std::int16_t b = richtungB[k];
        if (korrekt(x, y, a, b) && pots_[x + a][y + b] > 0) {
            const int c = 5 * (i + k);
            zugwert_[c] = i16(tafeln_.fuchsWert[x + a][y + b] - tafeln_.fuchsWert[x][y] + pots_[x + a][y + b]);
            zugwert_[c + 1] = x;
            zugwert_[c + 2] = y;
            zugwert_[c + 3] = i16(x + a);
            zugwert_[c + 4] = i16(y + b);
            gefunden = true;
        }
    }
    return gefunden;
}

void Fuchsspieler::zugLeer(std::int16_t x, std::int16_t y, std::int16_t i, const Brett& Feld)
{
    for (int k = 0; k < 8; ++k) {
        const std::int16_t a = richtungA[k];
        const std::int16_t b = richtungB[k];
        if (korrekt(x, y, a, b) && Feld[x + a][y + b] == codeLeer) {
            const int c = 5 * (i + k);
            // The fox's table runs from 0 to 9, so the added 10 keeps even the worst step, from 9
            // to 0, at 1. Every step onto an empty place therefore stays eligible, and a fox that
            // can move does.
            zugwert_[c] = i16(tafeln_.fuchsWert[x + a][y + b] - tafeln_.fuchsWert[x][y] + 10);
            zugwert_[c + 1] = x;
            zugwert_[c + 2] = y;
            zugwert_[c + 3] = i16(x + a);
            zugwert_[c + 4] = i16(y + b);
        }
    }
}

} // namespace kolvara
