/*
 * Reads boards from 49-character pictures and sets up complete test positions from them.
 * aufstellen sends its picture through brett, which rejects malformed ones, stores the result as
 * the live board and then derives the figure arrays from that board, so that the two agree.
 * figurAuf searches those arrays the other way, from a place to its figure.
 */
#include "game/tests/board_picture.h"

#include "game/tests/test_access.h"

#include <stdexcept>
#include <string>

namespace kolvara::test {

namespace {

// True in the four 2x2 corner blocks: both coordinates must lie outside 2..4, so (1, 5) is a
// corner and (1, 3) is not.
bool ecke(int x, int y)
{
    return (x < 2 || x > 4) && (y < 2 || y > 4);
}

} // namespace

Brett brett(const Bild& bild)
{
    if (bild.size() != 49)
        throw std::invalid_argument("a picture has 7 rows of 7 characters, not " + std::to_string(bild.size()) +
                                    " characters");
    Brett b{};
    for (int y = 0; y < 7; ++y) {
        for (int x = 0; x < 7; ++x) {
            const char c = zeile(bild, y)[static_cast<std::size_t>(x)];
            const bool geparkt = x == 0 && y == 0 && c == 'F';
            // A blank must fall on a corner cell and a corner cell must be blank; only the parked
            // fox is exempt. A wrong letter on a place passes here and ends in the default branch
            // below.
            if (ecke(x, y) != (c == ' ') && !geparkt)
                throw std::invalid_argument("(" + std::to_string(x) + ", " + std::to_string(y) + ") holds '" +
                                            std::string(1, c) + "'");
            switch (c) {
            case ' ': break;
            case '.': b[x][y] = codeLeer; break;
            case 'H': b[x][y] = codeHenne; break;
            case 'F': b[x][y] = codeFuchs; break;
            default:
                throw std::invalid_argument("(" + std::to_string(x) + ", " + std::to_string(y) + ") holds '" +
                                            std::string(1, c) + "'");
            }
        }
    }
    return b;
}

Schluessel alsSchluessel(std::string_view text)
{
    Schluessel k{};
    if (text.size() != k.size())
        throw std::invalid_argument("a key has 11 characters");
    for (std::size_t i = 0; i < k.size(); ++i)
        k[i] = static_cast<std::uint8_t>(text[i]);
    return k;
}

void aufstellen(Kol& kol, const Bild& bild)
{
    using intern = KolTestAccess;
    Brett& ps = intern::ps(kol);
    ps = brett(bild);
    for (std::size_t i = 0; i < 22; ++i) {
        intern::figurPlatz(kol)[i] = 0;
        intern::figurSichtbar(kol)[i] = false;
    }
    std::size_t fuchs = 0;
    std::size_t henne = 2;
    for (int n = 0; n < 49; ++n) {
        // The board is indexed column first: place 18 is ps[4][2].
        const std::int16_t code = ps[n % 7][n / 7];
        if (code != codeFuchs && code != codeHenne)
            continue;
        std::size_t& i = code == codeFuchs ? fuchs : henne;
        // Checked before writing: a third fox would overwrite hen 2, and a twenty-first hen would
        // write past the 22 figures.
        if (i == (code == codeFuchs ? 2u : 22u))
            throw std::invalid_argument("too many figures of one side");
        intern::figurPlatz(kol)[i] = static_cast<std::int16_t>(n);
        intern::figurSichtbar(kol)[i] = true;
        intern::figurLeft(kol)[i] = static_cast<std::int16_t>(platzLeft(n));
        intern::figurTop(kol)[i] = static_cast<std::int16_t>(platzTop(n));
        ++i;
    }
}

int figurAuf(const Kol& kol, int n)
{
    for (int i = 0; i < 22; ++i)
        if (kol.figurPlatz()[static_cast<std::size_t>(i)] == n)
            return i;
    return -1;
}

} // namespace kolvara::test
