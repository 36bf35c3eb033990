#include "game/mustjump.h"

namespace kolvara {

namespace {

struct Platz {
    std::int16_t x, y;
};

// The fox slots of a position key: first fox, second fox.
Platz ersterFuchs(const Schluessel& k)
{
    return {static_cast<std::int16_t>(k[7] - 64), static_cast<std::int16_t>(k[8] - 64)};
}
Platz zweiterFuchs(const Schluessel& k)
{
    return {static_cast<std::int16_t>(k[9] - 64), static_cast<std::int16_t>(k[10] - 64)};
}

bool geparkt(Platz p)
{
    return p.x == 0 && p.y == 0;
}

} // namespace

std::optional<Zug> Sprungpflicht::fuchsEinsetzen(const Brett& ps, const Schluessel& letzte) const
{
    if (!geparkt(ersterFuchs(letzte)) && !geparkt(zweiterFuchs(letzte)))
        return std::nullopt;
    for (std::int16_t x = 0; x <= 6; ++x)
        for (std::int16_t y = 2; y <= 6; ++y)
            if (ps[x][y] == codeLeer)
                return Zug{0, 0, x, y};
    return std::nullopt;
}

std::optional<Sprungpflicht::Verstoss> Sprungpflicht::sitsTopsfig(const Brett& ps, const Schluessel& vorher,
                                                                  const Schluessel& letzte)
{
    for (int x = 0; x <= 6; ++x)
        for (int y = 0; y <= 6; ++y)
            psfig_[x][y] = ps[x][y] == codeFuchs ? codeLeer : ps[x][y];

    // The foxes where they stood before the fox's last move.
    const Platz a = ersterFuchs(vorher);
    const Platz b = zweiterFuchs(vorher);
    const bool einFuchs = geparkt(a) || geparkt(b);
    psfig_[a.x][a.y] = codeFuchs;
    psfig_[b.x][b.y] = codeFuchs;

    const bool jA = isjump(a.x, a.y);
    const bool jB = isjump(b.x, b.y);
    if (!jA && !jB)
        return std::nullopt;

    // The fox to take off stands in the latest key in the slot of the fox that could have jumped.
    const Platz a2 = ersterFuchs(letzte);
    const Platz b2 = zweiterFuchs(letzte);
    Platz weg = a2;
    if (jB && !jA)
        weg = b2;
    else if (jA && jB && b2.y < a2.y)
        weg = b2;
    return Verstoss{Zug{weg.x, weg.y, 0, 0}, einFuchs};
}

bool Sprungpflicht::isjump(std::int16_t x, std::int16_t y) const
{
    for (int a = -1; a <= 1; ++a)
        for (int b = -1; b <= 1; ++b)
            if (sprungFrei(psfig_, x, y, a, b))
                return true;
    return false;
}

} // namespace kolvara
