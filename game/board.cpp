// The board model and the set-up of a game.
#include "game/kol.h"
#include "game/settings.h"

namespace kolvara {

namespace {

// The tables keep the shape of the board.
// clang-format off
constexpr int startPlatz[22] = {16, 18, 21, 22, 23, 24, 25, 26, 27, 28, 29,
                                30, 31, 32, 33, 34, 37, 38, 39, 44, 45, 46};

// Rows y = 0..6 from the top, columns x = 0..6 from the left.
constexpr std::int16_t startBrett[7][7] = {
    {0, 0, 1, 1, 1, 0, 0},
    {0, 0, 1, 1, 1, 0, 0},
    {1, 1, 3, 1, 3, 1, 1},
    {2, 2, 2, 2, 2, 2, 2},
    {2, 2, 2, 2, 2, 2, 2},
    {0, 0, 2, 2, 2, 0, 0},
    {0, 0, 2, 2, 2, 0, 0},
};

// Written as seen on the board, so the first index is the row; a hen is worth more as prey the
// nearer she is to the top, 12 in row 0 against 2 in row 6.
constexpr std::int16_t beuteTabelle[7][7] = {
    {0, 0, 12, 12, 12, 0, 0},
    {0, 0, 11, 11, 11, 0, 0},
    {6, 8, 10, 10, 10, 8, 6},
    {6, 8, 8, 8, 8, 8, 6},
    {6, 6, 6, 6, 6, 6, 6},
    {0, 0, 4, 4, 4, 0, 0},
    {0, 0, 2, 2, 2, 0, 0},
};

// The nine goal places at the top weigh most, and on the way there a hen's value grows row by row:
// 9 in row 4, 18 to 20 in row 3, 33 to 40 in row 2.
constexpr std::int16_t hennenTabelle[7][7] = {
    {0, 0, 80, 78, 80, 0, 0},
    {0, 0, 60, 60, 60, 0, 0},
    {33, 36, 40, 40, 40, 36, 33},
    {18, 20, 20, 20, 20, 20, 18},
    {9, 9, 9, 9, 9, 9, 9},
    {0, 0, 4, 4, 4, 0, 0},
    {0, 0, 2, 2, 2, 0, 0},
};

// The fox's move values use this table as a difference, landing place minus starting place, so
// moving from a 6 to the 9 at column 3, row 1 adds 3.
constexpr std::int16_t fuchsTabelle[7][7] = {
    {0, 0, 4, 2, 4, 0, 0},
    {0, 0, 4, 9, 4, 0, 0},
    {4, 4, 8, 6, 8, 4, 4},
    {2, 5, 6, 6, 6, 5, 2},
    {2, 1, 5, 3, 5, 1, 2},
    {0, 0, 1, 2, 1, 0, 0},
    {0, 0, 2, 0, 2, 0, 0},
};
// clang-format on

void fuellen(Brett& b, const std::int16_t (&t)[7][7])
{
    // The tables are indexed row first and a Brett column first, so the indices swap here:
    // hennenTabelle[2][0] = 33 lands in b[0][2].
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 7; ++x)
            b[x][y] = t[y][x];
}

} // namespace

Wertetafeln wertetafeln()
{
    Wertetafeln t;
    fuellen(t.beuteWert, beuteTabelle);
    fuellen(t.hennenWert, hennenTabelle);
    fuellen(t.fuchsWert, fuchsTabelle);
    return t;
}

// Place n is 7 * row + column and must not be negative. The cases are places whose left edge is a
// few units off the common one of their column: place 39 lies in column 4 but gets 3555, not 3560.
int platzLeft(int n)
{
    switch (n) {
    case 0:
    case 7:
    case 42: return 165;
    case 1:
    case 36:
    case 43: return 1005;
    case 39: return 3555;
    case 26:
    case 47: return 4440;
    case 40: return 4425;
    default: break;
    }
    constexpr int spalte[7] = {170, 1000, 1860, 2730, 3560, 4420, 5280};
    return spalte[n % 7];
}

int platzTop(int n)
{
    return 240 + 840 * (n / 7);
}

// Takes a figure index, not a place. These start positions differ from platzLeft for some figures:
// figure 7 stands on place 26 and gets 4420 here, but 4440 once Neu_Click lays the figures out.
int designLeft(int figur)
{
    switch (figur) {
    case 1:
    case 13: return 3550;
    case 3: return 1005;
    case 6: return 3555;
    case 7: return 4420;
    case 14: return 4425;
    case 18: return 3560;
    default: return platzLeft(startPlatz[figur]);
    }
}

int designTop(int figur)
{
    return platzTop(startPlatz[figur]);
}

// The fox player keeps references to tafeln_ and random_, so the tables that init assigns later
// reach it without being handed over again. Board, settings and figurPlatz_ are set in init.
Kol::Kol(Screen& s, Random& r)
    : screen_(s), random_(r), fuchs_(tafeln_, random_, *this), hennen_(tafeln_, random_, *this, fuchs_)
{
    for (int i = 0; i < 22; ++i) {
        figurLeft_[i] = static_cast<std::int16_t>(designLeft(i));
        figurTop_[i] = static_cast<std::int16_t>(designTop(i));
        figurSichtbar_[i] = true;
        figurDragMode_[i] = 1;
    }
}

// Here wert is a place number; nullopt means that no figure has that place in figurPlatz_.
std::optional<std::int16_t> Kol::figur_index(std::int16_t wert) const
{
    for (std::int16_t i = 0; i <= 21; ++i)
        if (figurPlatz_[i] == wert)
            return i;
    return std::nullopt;
}

// Runs at program start and again before each new game. The settings come from the file every
// time, so a change lasts only if it was written there, as einstellungenUebernehmen does.
void Kol::init()
{
    const Einstellsatz satz = leseEinstellungen();
    PC_ = satz.PC;
    Staerke_ = satz.Staerke;
    Lernmodus_ = satz.Lernmodus;
    Einzelzug_ = satz.Einzelzug;

    score_ = 0;
    u_is_sieger_ = "    ";
    fuchs_null_ = false;
    vonX_ = vonY_ = nachX_ = nachY_ = 0;

    // The cell codes are the constants of types.h.

    sw_spielende_ = false;

    for (int i = 0; i < 22; ++i)
        figurPlatz_[i] = static_cast<std::int16_t>(startPlatz[i]);

    fuellen(ps_, startBrett);
    tafeln_ = wertetafeln();

    zugnummer_ = 0;
    sprungAktiv_ = false;

    zeigeEinstellungen();
}

// A setting for which there is no text leaves its panel as it was.
void Kol::zeigeEinstellungen()
{
    if (auto text = panelPC(PC_))
        screen_.setPanel(1, *text);
    if (auto text = panelStaerke(Staerke_))
        screen_.setPanel(2, *text);
}

void Kol::einstellungenUebernehmen(const Einstellsatz& satz)
{
    PC_ = satz.PC;
    Staerke_ = satz.Staerke;
    Lernmodus_ = satz.Lernmodus;
    Einzelzug_ = satz.Einzelzug;
    schreibeEinstellungen(satz);
    zeigeEinstellungen();
}

} // namespace kolvara
