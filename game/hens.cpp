// The computer hens' search, their rating of a position and their choice.
#include "game/hens.h"

namespace kolvara {

Hennenspieler::Hennenspieler(const Wertetafeln& tafeln, Random& random, Gedaechtnis& gedaechtnis, Fuchsspieler& fuchs)
    : tafeln_(tafeln), random_(random), gedaechtnis_(gedaechtnis), fuchs_(fuchs)
{
}

Zug Hennenspieler::berechneHennen(const Brett& ps)
{
    psTopsfig(ps);
    hstatusScan(0);

    std::int16_t n = 1;
    // Since db is only -1 or 0, a hen steps sideways or towards row 0, never back. The pair (0, 0)
    // drops out because the hen's own place is not empty.
    for (std::int16_t a = 0; a <= 6; ++a)
        for (std::int16_t b = 0; b <= 6; ++b)
            for (std::int16_t da = -1; da <= 1; ++da)
                for (std::int16_t db = -1; db <= 0; ++db) {
                    // korrekt stands first so that the board is indexed only for a step it
                    // accepts; a + da can be -1.
                    if (!korrekt(a, b, da, db) || ps[a + da][b + db] != codeLeer || ps[a][b] != codeHenne)
                        continue;
                    // Starts again from the live board, because psfig_ still carries the previous
                    // candidate and the fox's answer to it.
                    psTopsfig(ps);
                    psfig_[a][b] = codeLeer;
                    psfig_[a + da][b + db] = codeHenne;
                    fuchs_.berechneFuchs(true, psfig_);
                    // Rated after the fox's answer, so this row shows the board the hens would
                    // face next; row 0 contains no answer.
                    hstatusScan(n);
                    hzuege_[n] = {a, b, i16(a + da), i16(b + db)};
                    ++n;
                }

    return hzugauswahl(n);
}

void Hennenspieler::psTopsfig(const Brett& ps)
{
    for (int x = 0; x <= 6; ++x)
        for (int y = 0; y <= 6; ++y)
            psfig_[x][y] = ps[x][y];
}

void Hennenspieler::hstatusScan(std::int16_t i)
{
    const int e = gedaechtnis_.erinnern(psfig_, codeHenne);
    int hennen = 0;
    int sicher = 0;
    for (std::int16_t x = 0; x <= 6; ++x)
        for (std::int16_t y = 0; y <= 6; ++y) {
            if (psfig_[x][y] == codeHenne)
                hennen += tafeln_.hennenWert[x][y];
            else if (psfig_[x][y] == codeLeer && hzugmoglich(x, y) == 1 && hbedroht(x, y) == 0)
                sicher += tafeln_.hennenWert[x][y];
        }
    hstatus_[i][0] = saettigen(10 * e + hennen);
    hstatus_[i][1] = saettigen(10 * e + sicher);
}

std::int16_t Hennenspieler::hzugmoglich(std::int16_t x, std::int16_t y) const
{
    // Follows a hen's step backwards: b is 0 or 1 because the hen stands beside or below the place
    // it would enter. The result is meant for an empty (x, y), which hstatusScan checks first.
    for (std::int16_t a = -1; a <= 1; ++a)
        for (std::int16_t b = 0; b <= 1; ++b)
            if (korrekt(x, y, a, b) && psfig_[x + a][y + b] == codeHenne)
                return 1;
    return 0;
}

std::int16_t Hennenspieler::hbedroht(std::int16_t x, std::int16_t y) const
{
    for (std::int16_t a = -1; a <= 1; ++a)
        for (std::int16_t b = -1; b <= 1; ++b) {
            if (!korrekt(x, y, a, b) || psfig_[x + a][y + b] != codeFuchs)
                continue;
            // The fox lands beyond the hen: with the hen on (3, 3) and the fox on (2, 3), a is -1
            // and the landing place is (4, 3). It can lie off the board, hence the range check
            // before indexing.
            const int gx = x - a;
            const int gy = y - b;
            if (gx >= 0 && gx <= 6 && gy >= 0 && gy <= 6 && psfig_[gx][gy] == codeLeer)
                return 1;
        }
    return 0;
}

Zug Hennenspieler::hzugauswahl(std::int16_t i)
{
    auto P = [&](int k) { return hstatus_[k][0]; };
    auto S = [&](int k) { return hstatus_[k][1]; };

    // The highest value, from `start` up, among the candidates that pass `teil`;
    // an equal value counts as reaching the best so far.
    struct Bestes {
        std::int16_t wert;
        int anzahl;
        int wahl;
    };
    auto bestes = [&](std::int16_t start, auto wert, auto teil) {
        // A count left at 0 tells the caller that nothing reached `start`. From 40, the values 38,
        // 42, 42 give wert 42, anzahl 2, wahl 3.
        Bestes b{start, 0, 0};
        for (int k = 1; k < i; ++k) {
            if (!teil(k))
                continue;
            if (wert(k) == b.wert) {
                ++b.anzahl;
                b.wahl = k;
            } else if (wert(k) > b.wert) {
                b = {wert(k), 1, k};
            }
        }
        return b;
    };

    // The r-th of c equal candidates, r drawn at random.
    auto zufall = [&](int c, auto gleich) {
        const int r = zufallsRang(random_, c);
        int gezaehlt = 0;
        for (int k = 1; k < i; ++k)
            if (gleich(k) && ++gezaehlt == r)
                return k;
        return 0;
    };

    // Stages 2 and 3: the safest among `teil`, never a negative safety value.
    auto sicherste = [&](auto teil) {
        const Bestes b = bestes(0, S, teil);
        if (b.anzahl == 1)
            return b.wahl;
        // The filter must match exactly what bestes counted, or the drawn rank might not be
        // reached and zufall would return 0.
        if (b.anzahl >= 2)
            return zufall(b.anzahl, [&](int k) { return teil(k) && S(k) == b.wert; });
        return 0;
    };

    // Stage 1: the position value against the position before the move.
    const Bestes b = bestes(P(0), P, [](int) { return true; });
    // A count of 0 means that every candidate rates below row 0; all of them then compete on
    // safety alone.
    int c = 0;
    if (b.anzahl == 1)
        c = b.wahl;
    else if (b.anzahl >= 2)
        c = sicherste([&](int k) { return P(k) == b.wert; });
    else
        c = sicherste([](int) { return true; });

    return hzuege_[c];
}

} // namespace kolvara
