// The computer hens: every legal hen step is tried on the working board, the
// fox answers it there, and the resulting positions are rated and compared.
#include "game/kol.h"

#include <algorithm>

namespace kolvara {

namespace {

std::int16_t i16(int v) { return static_cast<std::int16_t>(v); }
std::int16_t saettigen(int v) { return i16(std::clamp(v, -32768, 32767)); }

} // namespace

void Kol::berechneHennen()
{
    screen.showLabel(Label::h_zug, true);

    // The must-jump rule runs first.
    if (zugnummer >= 2 && Einzelzug == 0) {
        if (sits[static_cast<std::size_t>(zugnummer - 1)].sprung == 1)
            fuchsEinsetzen();
        else
            sitsTopsfig();
        if (fuchs_null) {
            screen.showLabel(Label::h_zug, false);
            return;
        }
    }

    psTopsfig();
    hstatusScan(0);

    std::int16_t n = 1;
    for (std::int16_t a = 0; a <= 6; ++a)
        for (std::int16_t b = 0; b <= 6; ++b)
            for (std::int16_t da = -1; da <= 1; ++da)
                for (std::int16_t db = -1; db <= 0; ++db) {
                    if (!korrekt(a, b, da, db) || ps[a + da][b + db] != codeLeer || ps[a][b] != codeHenne)
                        continue;
                    psTopsfig();
                    psfig[a][b] = codeLeer;
                    psfig[a + da][b + db] = codeHenne;
                    berechneFuchs(true, psfig);
                    hstatusScan(n);
                    hzuege[n] = {a, b, i16(a + da), i16(b + db)};
                    ++n;
                }

    hzugauswahl(n);
    if (vonX != 0 || vonY != 0 || nachX != 0 || nachY != 0)
        zug(true);

    screen.showLabel(Label::h_zug, false);
}

void Kol::psTopsfig()
{
    for (int x = 0; x <= 6; ++x)
        for (int y = 0; y <= 6; ++y)
            psfig[x][y] = ps[x][y];
}

void Kol::hstatusScan(std::int16_t i)
{
    const int e = erinnern(psfig, codeHenne);
    int hennen = 0;
    int sicher = 0;
    for (std::int16_t x = 0; x <= 6; ++x)
        for (std::int16_t y = 0; y <= 6; ++y) {
            if (psfig[x][y] == codeHenne)
                hennen += hennenWert[x][y];
            else if (psfig[x][y] == codeLeer && hzugmoglich(x, y) == 1 && hbedroht(x, y) == 0)
                sicher += hennenWert[x][y];
        }
    hstatus[i][0] = saettigen(10 * e + hennen);
    hstatus[i][1] = saettigen(10 * e + sicher);
}

std::int16_t Kol::hzugmoglich(std::int16_t x, std::int16_t y) const
{
    for (std::int16_t a = -1; a <= 1; ++a)
        for (std::int16_t b = 0; b <= 1; ++b)
            if (korrekt(x, y, a, b) && psfig[x + a][y + b] == codeHenne)
                return 1;
    return 0;
}

std::int16_t Kol::hbedroht(std::int16_t x, std::int16_t y) const
{
    for (std::int16_t a = -1; a <= 1; ++a)
        for (std::int16_t b = -1; b <= 1; ++b) {
            if (!korrekt(x, y, a, b) || psfig[x + a][y + b] != codeFuchs)
                continue;
            const int gx = x - a;
            const int gy = y - b;
            if (gx >= 0 && gx <= 6 && gy >= 0 && gy <= 6 && psfig[gx][gy] == codeLeer)
                return 1;
        }
    return 0;
}

void Kol::hzugauswahl(std::int16_t i)
{
    auto P = [&](int k) { return hstatus[k][0]; };
    auto S = [&](int k) { return hstatus[k][1]; };

    // The r-th candidate (r drawn among c equal ones) that meets the condition.
    auto zufall = [&](int c, auto gleich) {
        const int r = std::clamp(static_cast<int>(random.next() * c) + 1, 1, c);
        int gezaehlt = 0;
        for (int k = 1; k < i; ++k)
            if (gleich(k) && ++gezaehlt == r)
                return k;
        return 0;
    };

    // The best safety value among the candidates that pass `teil`, from 0 up.
    auto sicherste = [&](auto teil) {
        std::int16_t best = 0;
        int anzahl = 0;
        int wahl = 0;
        for (int k = 1; k < i; ++k) {
            if (!teil(k))
                continue;
            if (S(k) == best) {
                ++anzahl;
                wahl = k;
            } else if (S(k) > best) {
                best = S(k);
                anzahl = 1;
                wahl = k;
            }
        }
        if (anzahl == 1)
            return wahl;
        if (anzahl >= 2)
            return zufall(anzahl, [&](int k) { return teil(k) && S(k) == best; });
        return 0;
    };

    // Stage 1: the position value against the position before the move.
    std::int16_t best = P(0);
    int anzahl = 0;
    int wahl = 0;
    for (int k = 1; k < i; ++k) {
        if (P(k) == best) {
            ++anzahl;
            wahl = k;
        } else if (P(k) > best) {
            best = P(k);
            anzahl = 1;
            wahl = k;
        }
    }

    int c = 0;
    if (anzahl == 1)
        c = wahl;
    else if (anzahl >= 2)
        c = sicherste([&](int k) { return P(k) == best; }); // stage 2
    else
        c = sicherste([](int) { return true; }); // stage 3

    vonX = hzuege[c][0];
    vonY = hzuege[c][1];
    nachX = hzuege[c][2];
    nachY = hzuege[c][3];
}

} // namespace kolvara
