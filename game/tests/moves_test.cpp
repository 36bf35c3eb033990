// The user's move check, the move execution and the drag lock.
#include "game/tests/recorder.h"

namespace kolvara::test {
namespace {

// Fixture for the tests of korrekterZug, zug and sperren. A test sets up a board, fills the move
// fields with setzeZug, calls zug and then checks three things against each other: the board, the
// figure arrays held by the game and what the recording screen saw. Places are numbered 0 to 48 as
// 7 * y + x, and the first index of the board is the column.
class Moves : public MitKol {
protected:
    // The base fixture has to be set up before init works on the game. After init the start
    // position stands, and tests that never call aufstellen rely on it, such as the one that moves
    // hen 5 from (3, 3).
    void SetUp() override
    {
        MitKol::SetUp();
        intern::init(kol);
    }
    // Splits two place numbers into the four move fields, in the order from x, from y, to x, to y.
    // Place 17 gives x = 17 % 7 = 3 and y = 17 / 7 = 2. Place 0 is the corner (0, 0), which lies
    // outside the cross and is where parked foxes and captured hens are kept.
    void setzeZug(int von, int nach)
    {
        intern::zugfelder(kol, {static_cast<std::int16_t>(von % 7), static_cast<std::int16_t>(von / 7),
                                static_cast<std::int16_t>(nach % 7), static_cast<std::int16_t>(nach / 7)});
    }
    // Three recorded positions with credits 0, so that credits land on records 2 and 1.
    void dreiStellungen()
    {
        // Credits go to the two records before this number, so 3 makes them land on 2 and 1 and
        // leaves record 0 as a witness that older positions get nothing.
        intern::zugnummer(kol) = 3;
        // Every record is cleared, including those beyond the third, so that a nonzero value found
        // later can only come from the move under test.
        for (auto& s : intern::sits(kol))
            s.wertF = s.wertH = 0;
    }
    // Takes the total expected since dreiStellungen, hens first, not the change made by the last
    // move. After two captures in a row the expected pair is therefore (-2, 2).
    void erwarteGutschrift(int H, int F)
    {
        // Record 0 is the third most recent position and must stay untouched.
        EXPECT_EQ(kol.sits()[0].wertH, 0);
        EXPECT_EQ(kol.sits()[0].wertF, 0);
        for (int r : {1, 2}) {
            EXPECT_EQ(kol.sits()[r].wertH, H) << "record " << r;
            EXPECT_EQ(kol.sits()[r].wertF, F) << "record " << r;
        }
        // Record 3 is the next one to be written. A credit here would mean that the count was used
        // as an index without stepping back first.
        EXPECT_EQ(kol.sits()[3].wertH, 0);
    }
};

// One question to the move check: board, piece to move, target and expected answer. The board is
// held by pointer, so it must outlive the test registration; the constexpr boards at namespace
// scope do.
struct ZugFall {
    const char* name;
    std::int16_t pc;
    const Bild* bild;
    int von, nach;
    // Place where the last jump landed. Any value from 0 up switches the jump sequence on, so
    // "none" has to be negative, as 0 is itself a place number.
    int sprungPlatz; // -1: no jump sequence runs
    bool soll;
};

// Runs the tables Hens, Sides, Foxes and JumpSequence through one test body. Most refused moves
// are built so that a single rule stands against them, which makes a failing case point at the
// rule that broke.
class KorrekterZug : public Moves, public ::testing::WithParamInterface<ZugFall> {};

// Only the answer of korrekterZug is checked; the move itself is not carried out, so no move
// fields are set.
TEST_P(KorrekterZug, Decides)
{
    const ZugFall& f = GetParam();
    aufstellen(kol, *f.bild);
    intern::PC(kol) = f.pc;
    // Set in both directions rather than only when needed, so that the case does not depend on
    // what init or aufstellen left behind. The landing coordinates matter only while the sequence
    // runs.
    intern::sprungAktiv(kol) = f.sprungPlatz >= 0;
    if (kol.sprungAktiv()) {
        intern::sprungX(kol) = static_cast<std::int16_t>(f.sprungPlatz % 7);
        intern::sprungY(kol) = static_cast<std::int16_t>(f.sprungPlatz / 7);
    }
    EXPECT_EQ(intern::korrekterZug(kol, static_cast<std::int16_t>(f.von % 7), static_cast<std::int16_t>(f.von / 7),
                                   static_cast<std::int16_t>(f.nach % 7), static_cast<std::int16_t>(f.nach / 7)),
              f.soll);
}

// The foxes on the outer ends of row 2, and a hen.
constexpr Bild henneMitte = "  ...  "
                            "  ...  "
                            "F.....F"
                            "...H..."
                            "......."
                            "  ...  "
                            "  ...  ";
// The hen stands on (2, 3), one even and one odd coordinate, where no diagonal line passes. The
// target (3, 2) is empty and lies upwards, so only the missing diagonal can refuse that step.
constexpr Bild henneZweiDrei = "  ...  "
                               "  ...  "
                               "F.....F"
                               "..H...."
                               "......."
                               "  ...  "
                               "  ...  ";
// From (2, 5) the neighbour to the left is (1, 5), which is outside the cross. A sideways step of
// one place is otherwise allowed to a hen, so this case rests on the shape of the board alone.
constexpr Bild henneZweiFuenf = "  ...  "
                                "  ...  "
                                "F.....F"
                                "......."
                                "......."
                                "  H..  "
                                "  ...  ";
// Here and on the next board the hen's step straight up would be legal but for the piece on (3,
// 2), once a hen and once a fox.
constexpr Bild henneVorHenne = "  ...  "
                               "  ...  "
                               "F..H..F"
                               "...H..."
                               "......."
                               "  ...  "
                               "  ...  ";
constexpr Bild henneVorFuchs = "  ...  "
                               "  ...  "
                               "...F..F"
                               "...H..."
                               "......."
                               "  ...  "
                               "  ...  ";

// Hens step one place up or sideways, and diagonally up only from cells whose coordinates are both
// even or both odd, such as (3, 3). Up means a smaller y. The names become part of the test names,
// so they must be unique within a table and consist of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Hens, KorrekterZug,
    ::testing::Values(ZugFall{"up", 0, &henneMitte, platz(3, 3), platz(3, 2), -1, true},
                      ZugFall{"left", 0, &henneMitte, platz(3, 3), platz(2, 3), -1, true},
                      ZugFall{"right", 0, &henneMitte, platz(3, 3), platz(4, 3), -1, true},
                      ZugFall{"upLeft", 0, &henneMitte, platz(3, 3), platz(2, 2), -1, true},
                      ZugFall{"upRight", 0, &henneMitte, platz(3, 3), platz(4, 2), -1, true},
                      ZugFall{"down", 0, &henneMitte, platz(3, 3), platz(3, 4), -1, false},
                      ZugFall{"downDiagonal", 0, &henneMitte, platz(3, 3), platz(4, 4), -1, false},
                      ZugFall{"twoPlaces", 0, &henneMitte, platz(3, 3), platz(3, 1), -1, false},
                      ZugFall{"ownPlace", 0, &henneMitte, platz(3, 3), platz(3, 3), -1, false},
                      ZugFall{"noDiagonalFromMixedCell", 0, &henneZweiDrei, platz(2, 3), platz(3, 2), -1, false},
                      ZugFall{"upFromMixedCell", 0, &henneZweiDrei, platz(2, 3), platz(2, 2), -1, true},
                      ZugFall{"ontoCorner", 0, &henneZweiFuenf, platz(2, 5), platz(1, 5), -1, false},
                      ZugFall{"ontoHen", 0, &henneVorHenne, platz(3, 3), platz(3, 2), -1, false},
                      ZugFall{"ontoFox", 0, &henneVorFuchs, platz(3, 3), platz(3, 2), -1, false},
                      ZugFall{"emptyCell", 0, &henneMitte, platz(3, 4), platz(3, 3), -1, false},
                      // A running jump sequence concerns the fox only.
                      ZugFall{"duringJumpSequence", 2, &henneMitte, platz(3, 3), platz(3, 2), platz(0, 2), true}),
    [](const auto& p) { return std::string(p.param.name); });

// Which side the user may drag, by PC: a hen step and a fox step from the same board.
constexpr Bild seiten = "  ...  "
                        "  ...  "
                        "..F...F"
                        "......."
                        "...H..."
                        "  ...  "
                        "  ...  ";

// The same two steps are asked under five values. The hen's step is legal for 0 and 2, the fox's
// for 1 and 2, and 3 and -1 refuse both. Each step is accepted under some value, which shows that
// a refusal comes from the side and not from the geometry.
INSTANTIATE_TEST_SUITE_P(Sides, KorrekterZug,
                         ::testing::Values(ZugFall{"hen0", 0, &seiten, platz(3, 4), platz(3, 3), -1, true},
                                           ZugFall{"hen1", 1, &seiten, platz(3, 4), platz(3, 3), -1, false},
                                           ZugFall{"hen2", 2, &seiten, platz(3, 4), platz(3, 3), -1, true},
                                           ZugFall{"hen3", 3, &seiten, platz(3, 4), platz(3, 3), -1, false},
                                           ZugFall{"henMinus1", -1, &seiten, platz(3, 4), platz(3, 3), -1, false},
                                           ZugFall{"fox0", 0, &seiten, platz(2, 2), platz(1, 2), -1, false},
                                           ZugFall{"fox1", 1, &seiten, platz(2, 2), platz(1, 2), -1, true},
                                           ZugFall{"fox2", 2, &seiten, platz(2, 2), platz(1, 2), -1, true},
                                           ZugFall{"fox3", 3, &seiten, platz(2, 2), platz(1, 2), -1, false},
                                           ZugFall{"foxMinus1", -1, &seiten, platz(2, 2), platz(1, 2), -1, false}),
                         [](const auto& p) { return std::string(p.param.name); });

// Fox A on (2, 2) and fox B on (4, 2) among hens.
constexpr Bild fuechseAB = "  ...  "
                           "  ...  "
                           ".HFHF.."
                           ".HHHH.."
                           "H......"
                           "  H..  "
                           "  ...  ";
// The foxes stand alone, so (2, 3) is free for a plain step down, which hens may not make. The
// move over three places also crosses empty cells only and fails by its length.
constexpr Bild fuechseABallein = "  ...  "
                                 "  ...  "
                                 "..F.F.."
                                 "......."
                                 "......."
                                 "  ...  "
                                 "  ...  ";
// The cell jumped over holds the other fox and the landing place (4, 2) is empty, so the refusal
// shows that only a hen can be jumped.
constexpr Bild fuchsNebenFuchs = "  ...  "
                                 "  ...  "
                                 "..FF..."
                                 "......."
                                 "......."
                                 "  ...  "
                                 "  ...  ";
// The fox on (3, 2) has one odd and one even coordinate, so its diagonal step to the empty cell
// (4, 1) must fail.
constexpr Bild fuchsDreiZwei = "  ...  "
                               "  ...  "
                               "...F..F"
                               "......."
                               "......."
                               "  ...  "
                               "  ...  ";
// The jump from (3, 2) to (5, 4) has a hen in the middle on (4, 3) and an empty landing place. It
// fails only because no diagonal passes through (3, 2).
constexpr Bild fuchsDreiZweiHenne = "  ...  "
                                    "  ...  "
                                    "...F..F"
                                    "....H.."
                                    "......."
                                    "  ...  "
                                    "  ...  ";
// A trap for a check that halves the coordinates to find the hen jumped over. From (3, 3) to (5,
// 4) the middle is (4, 3.5), and to (4, 5) it is (3.5, 4); rounded up, both hit the hen on (4, 4).
// Neither move runs along a line, so both must be refused before the middle cell counts.
constexpr Bild fuchsDreiDreiHenne = "  ...  "
                                    "  ...  "
                                    "......F"
                                    "...F..."
                                    "....H.."
                                    "  ...  "
                                    "  ...  ";

// A fox steps one place in any direction along a line, or jumps two places over a hen onto an
// empty cell. The jumps onto the hen on (0, 4) and onto the fox on (4, 2) both have a hen in the
// middle, so there the occupied target decides. The jump to (5, 5) also passes over a hen but
// would land outside the cross.
INSTANTIATE_TEST_SUITE_P(
    Foxes, KorrekterZug,
    ::testing::Values(ZugFall{"jumpDown", 1, &fuechseAB, platz(2, 2), platz(2, 4), -1, true},
                      ZugFall{"jumpDiagonal", 1, &fuechseAB, platz(2, 2), platz(4, 4), -1, true},
                      ZugFall{"jumpAlongRow", 1, &fuechseAB, platz(2, 2), platz(0, 2), -1, true},
                      ZugFall{"jumpOverEmptyCell", 1, &fuechseAB, platz(2, 2), platz(2, 0), -1, false},
                      ZugFall{"jumpOntoHen", 1, &fuechseAB, platz(2, 2), platz(0, 4), -1, false},
                      ZugFall{"jumpOntoFox", 1, &fuechseAB, platz(2, 2), platz(4, 2), -1, false},
                      ZugFall{"jumpOverFox", 1, &fuchsNebenFuchs, platz(2, 2), platz(4, 2), -1, false},
                      ZugFall{"stepUp", 1, &fuechseAB, platz(2, 2), platz(2, 1), -1, true},
                      ZugFall{"stepDiagonalUp", 1, &fuechseAB, platz(2, 2), platz(3, 1), -1, true},
                      ZugFall{"stepDown", 1, &fuechseABallein, platz(2, 2), platz(2, 3), -1, true},
                      ZugFall{"stepOntoHen", 1, &fuechseAB, platz(2, 2), platz(2, 3), -1, false},
                      ZugFall{"knightMove", 1, &fuechseAB, platz(2, 2), platz(3, 0), -1, false},
                      ZugFall{"threePlaces", 1, &fuechseABallein, platz(2, 2), platz(2, 5), -1, false},
                      ZugFall{"noDiagonalStepFromMixedCell", 1, &fuchsDreiZwei, platz(3, 2), platz(4, 1), -1, false},
                      ZugFall{"noDiagonalJumpFromMixedCell", 1, &fuchsDreiZweiHenne, platz(3, 2), platz(5, 4), -1,
                              false},
                      ZugFall{"notAlongALine1", 1, &fuchsDreiDreiHenne, platz(3, 3), platz(5, 4), -1, false},
                      ZugFall{"notAlongALine2", 1, &fuchsDreiDreiHenne, platz(3, 3), platz(4, 5), -1, false},
                      ZugFall{"jumpOntoCorner", 1, &fuchsDreiDreiHenne, platz(3, 3), platz(5, 5), -1, false}),
    [](const auto& p) { return std::string(p.param.name); });

// In a jump sequence only a further jump of the fox that landed last is legal.
constexpr Bild sprungfolge = "  ...  "
                             "  ...  "
                             "....F.."
                             "....H.."
                             "..FH..."
                             "  H..  "
                             "  ...  ";

// The fox on (2, 4) is the one that landed last. The jump of the other fox from (4, 2) over (4, 3)
// appears twice, refused during the sequence and legal without it, so the difference is due to the
// sequence and not to the board.
INSTANTIATE_TEST_SUITE_P(
    JumpSequence, KorrekterZug,
    ::testing::Values(ZugFall{"furtherJump", 1, &sprungfolge, platz(2, 4), platz(2, 6), platz(2, 4), true},
                      ZugFall{"furtherJumpAlongRow", 1, &sprungfolge, platz(2, 4), platz(4, 4), platz(2, 4), true},
                      ZugFall{"step", 1, &sprungfolge, platz(2, 4), platz(1, 4), platz(2, 4), false},
                      ZugFall{"otherFoxJumps", 1, &sprungfolge, platz(4, 2), platz(4, 4), platz(2, 4), false},
                      ZugFall{"otherFoxSteps", 1, &sprungfolge, platz(4, 2), platz(5, 2), platz(2, 4), false},
                      ZugFall{"otherFoxJumpsWithoutSequence", 1, &sprungfolge, platz(4, 2), platz(4, 4), -1, true}),
    [](const auto& p) { return std::string(p.param.name); });

// Checks every place where a position is kept: board, figure place, figure coordinates and screen.
// They must agree after a move, since later moves look the figure up by its place and start a
// glide from its coordinates.
TEST_F(Moves, UsersHenMovesAtOnceOntoThePlace)
{
    intern::PC(kol) = 0;
    setzeZug(platz(3, 3), platz(3, 2)); // hen figure 5
    intern::zug(kol, true);
    EXPECT_EQ(kol.figurPlatz()[5], platz(3, 2));
    EXPECT_EQ(kol.ps()[3][2], codeHenne);
    EXPECT_EQ(kol.ps()[3][3], codeLeer);
    EXPECT_EQ(screen.figur[5].left, platzLeft(platz(3, 2)));
    EXPECT_EQ(screen.figur[5].top, platzTop(platz(3, 2)));
    EXPECT_EQ(screen.figur[5].glideSteps, 0);
    EXPECT_EQ(kol.figurLeft()[5], platzLeft(platz(3, 2)));
    EXPECT_EQ(kol.figurTop()[5], platzTop(platz(3, 2)));
    // zug leaves the move fields as they are.
    EXPECT_EQ(kol.vonX(), 3);
    EXPECT_EQ(kol.vonY(), 3);
    EXPECT_EQ(kol.nachX(), 3);
    EXPECT_EQ(kol.nachY(), 2);
}

// One mover under one value of pc, with the expected way of showing the move: set at once, or
// glided in 100 steps.
struct BildFall {
    std::int16_t pc;
    bool fuchs; // the fox on (2, 2) moves, else the hen on (3, 3)
    bool sofort;
};

class MoveOnScreen : public Moves, public ::testing::WithParamInterface<BildFall> {};

TEST_P(MoveOnScreen, OwnPieceAtOnceEveryOtherGlides)
{
    intern::PC(kol) = GetParam().pc;
    aufstellen(kol, "  ...  "
                    "  ...  "
                    "..F...F"
                    "...H..."
                    "......."
                    "  ...  "
                    "  ...  ");
    // Fox 0 is the one on (2, 2), and the only hen on the board is figure 2, because figures 0 and
    // 1 are the foxes.
    const int figur = GetParam().fuchs ? 0 : 2;
    if (GetParam().fuchs)
        setzeZug(platz(2, 2), platz(2, 1));
    else
        setzeZug(platz(3, 3), platz(3, 2));
    intern::zug(kol, true);
    EXPECT_EQ(screen.figur[figur].glideSteps, GetParam().sofort ? 0 : 100);
    // Zero glide steps alone would also fit a figure that was never moved on the screen, so the
    // log must show that it was placed. For a gliding figure that entry must be missing.
    const bool gesetzt =
        std::find(screen.log.begin(), screen.log.end(), "placeFigure " + std::to_string(figur)) != screen.log.end();
    EXPECT_EQ(gesetzt, GetParam().sofort);
}

// Only two of the eight combinations are shown at once: the hen under 0 and the fox under 1. Under
// 2 both pieces glide, although the move check accepts a user's move of either side there.
INSTANTIATE_TEST_SUITE_P(Movers, MoveOnScreen,
                         ::testing::Values(BildFall{0, false, true}, BildFall{0, true, false}, BildFall{1, true, true},
                                           BildFall{1, false, false}, BildFall{2, false, false},
                                           BildFall{2, true, false}, BildFall{3, false, false},
                                           BildFall{3, true, false}));

// The step of a glide is a whole number of twips, taken from the distance divided by 100 and
// repeated 100 times. The rounding error of one step therefore grows a hundredfold, up to 50 twips
// at the end, and it is kept in the figure's coordinates instead of being corrected.
TEST_F(Moves, GlideEndsUpToFiftyTwipsOffAndTheNextStartsFromThere)
{
    intern::PC(kol) = 0;
    aufstellen(kol, "  ...  "
                    "  ...  "
                    "......F"
                    "......."
                    "..F...."
                    "  .H.  "
                    "  ...  ");
    const int fuchs = figurAuf(kol, platz(2, 4));
    ASSERT_EQ(kol.figurLeft()[fuchs], 1860);
    ASSERT_EQ(kol.figurTop()[fuchs], 3600);
    // Left: 870 / 100 = 8.7, rounded to 9, and 1860 + 900 = 2760 instead of 2730. Top: -840 / 100
    // = -8.4, rounded to -8, and 3600 - 800 = 2800 instead of 2760.
    setzeZug(platz(2, 4), platz(3, 3)); // Left 1860 -> 2730, Top 3600 -> 2760
    intern::zug(kol, true);
    const auto& pfad = screen.figur[fuchs].glidePath;
    ASSERT_EQ(pfad.size(), 100u);
    // Entry s holds the position after s + 1 steps; the starting point itself is not recorded.
    for (std::size_t s = 0; s < pfad.size(); ++s) {
        EXPECT_EQ(pfad[s].first, 1860 + 9 * static_cast<int>(s + 1)) << "step " << s;
        EXPECT_EQ(pfad[s].second, 3600 - 8 * static_cast<int>(s + 1)) << "step " << s;
    }
    EXPECT_EQ(screen.figur[fuchs].left, 2760); // 30 to the right of the place
    EXPECT_EQ(screen.figur[fuchs].top, 2800);  // 40 below it
    EXPECT_EQ(kol.figurLeft()[fuchs], 2760);
    EXPECT_EQ(kol.figurTop()[fuchs], 2800);
    // The place is exact even though the coordinates are off, so the rules of the game never see
    // the deviation.
    EXPECT_EQ(kol.figurPlatz()[fuchs], platz(3, 3));

    // Back again: -900 / 100 and 800 / 100 are whole, so this glide ends on the place.
    screen.clear();
    setzeZug(platz(3, 3), platz(2, 4));
    intern::zug(kol, true);
    // The first point shows where the glide began: 2760 - 9 = 2751 and 2800 + 8 = 2808. Had it
    // begun on the exact place, it would be 2730 - 9 = 2721.
    EXPECT_EQ(screen.figur[fuchs].glidePath.front(), (std::pair{2751, 2808}));
    EXPECT_EQ(screen.figur[fuchs].left, 1860);
    EXPECT_EQ(screen.figur[fuchs].top, 3600);
}

// A distance in twips and the step expected for it, both for Left. Top is tested in the same run
// with both signs reversed.
struct GleitFall {
    int abstand; // target Left minus the figure's Left
    int schritt;
};

class GlideStep : public Moves, public ::testing::WithParamInterface<GleitFall> {};

// Drives the glide with chosen distances. The hen's move is the same each time; only its stored
// coordinates are shifted before the move.
TEST_P(GlideStep, IsTheHundredthRoundedHalfToEven)
{
    intern::PC(kol) = 1; // a computer hen glides
    aufstellen(kol, "  ...  "
                    "  ...  "
                    "F.....F"
                    "......."
                    "...H..."
                    "  ...  "
                    "  ...  ");
    const int ziel = platz(3, 3);
    // zug measures the distance from these coordinates and not from the place the figure stands
    // on, so shifting them gives any distance wanted while the hen stays on (3, 4). The opposite
    // sign for Top covers positive and negative distances at once.
    intern::figurLeft(kol)[2] = static_cast<std::int16_t>(platzLeft(ziel) - GetParam().abstand);
    intern::figurTop(kol)[2] = static_cast<std::int16_t>(platzTop(ziel) + GetParam().abstand);
    setzeZug(platz(3, 4), ziel);
    intern::zug(kol, true);
    const auto& pfad = screen.figur[2].glidePath;
    ASSERT_EQ(pfad.size(), 100u);
    EXPECT_EQ(pfad[0].first - (platzLeft(ziel) - GetParam().abstand), GetParam().schritt);
    EXPECT_EQ(pfad[0].second - (platzTop(ziel) + GetParam().abstand), -GetParam().schritt);
    // The end follows from the step, not from the target. With a distance of 49 the step is 0 and
    // the hen stays 49 short; with 51 the step is 1 and it ends 49 beyond.
    EXPECT_EQ(screen.figur[2].left, platzLeft(ziel) - GetParam().abstand + 100 * GetParam().schritt);
    EXPECT_EQ(screen.figur[2].top, platzTop(ziel) + GetParam().abstand - 100 * GetParam().schritt);
}

// The exact halves tell the rounding rule apart from others: 0.5 gives 0, 1.5 and 2.5 both give 2,
// and 3.5 gives 4. Rounding halves away from zero would give 1, 2, 3 and 4. The last two are the
// distances between neighbouring columns and rows.
INSTANTIATE_TEST_SUITE_P(Distances, GlideStep,
                         ::testing::Values(GleitFall{0, 0}, GleitFall{49, 0}, GleitFall{50, 0}, GleitFall{51, 1},
                                           GleitFall{150, 2}, GleitFall{250, 2}, GleitFall{350, 4}, GleitFall{-50, 0},
                                           GleitFall{-150, -2}, GleitFall{-250, -2}, GleitFall{870, 9},
                                           GleitFall{-840, -8}));

// Follows a capture through all its effects and then a second one by the same fox. Hen 3 beside
// the line of the jump must stay, which shows that only the cell in the middle, (2, 3), is
// cleared.
TEST_F(Moves, UsersFoxJumpCapturesAndStartsTheJumpSequence)
{
    intern::PC(kol) = 1;
    // Hen 2 on (2, 3), hen 3 on (3, 3), hen 4 on (2, 5).
    aufstellen(kol, "  ...  "
                    "  ...  "
                    "..F.F.."
                    "..HH..."
                    "......."
                    "  H..  "
                    "  ...  ");
    dreiStellungen();
    setzeZug(platz(2, 2), platz(2, 4));
    intern::zug(kol, true);
    EXPECT_EQ(kol.ps()[2][2], codeLeer);
    EXPECT_EQ(kol.ps()[2][3], codeLeer);
    EXPECT_EQ(kol.ps()[2][4], codeFuchs);
    EXPECT_EQ(kol.figurPlatz()[0], platz(2, 4));
    // A captured hen gets place 0, which no hen in play can have because that corner lies outside
    // the cross.
    EXPECT_EQ(kol.figurPlatz()[2], 0);
    EXPECT_FALSE(screen.figur[2].visible);
    EXPECT_FALSE(kol.figurSichtbar()[2]);
    EXPECT_TRUE(kol.figurSichtbar()[3]);
    EXPECT_TRUE(kol.sprungAktiv());
    EXPECT_EQ(kol.sprungX(), 2);
    EXPECT_EQ(kol.sprungY(), 4);
    EXPECT_TRUE(screen.labelVisible(Label::spr_msg));
    // One capture costs the hens 1 and gives the foxes 1 in both records.
    erwarteGutschrift(-1, 1);
    // The fox arrives first, then the hen disappears.
    EXPECT_EQ(screen.log, (std::vector<std::string>{"placeFigure 0", "label+ spr_msg", "hide 2"}));

    // A further jump moves the landing place on.
    setzeZug(platz(2, 4), platz(2, 6));
    intern::zug(kol, true);
    EXPECT_TRUE(kol.sprungAktiv());
    EXPECT_EQ(kol.sprungX(), 2);
    EXPECT_EQ(kol.sprungY(), 6);
    EXPECT_EQ(kol.figurPlatz()[4], 0);
    // The number of recorded positions is unchanged between the two jumps, so the second credit
    // falls on the same two records and adds up.
    erwarteGutschrift(-2, 2);
}

// A gliding fox captures just as one set at once, but starts no sequence and shows no label. The
// jump goes diagonally from (4, 2) to (2, 4), so the hen taken is the one on ((4 + 2) / 2, (2 + 4)
// / 2) = (3, 3); hen 2 on (3, 2) must remain.
TEST_F(Moves, ComputerFoxJumpCapturesWithoutJumpSequence)
{
    intern::PC(kol) = 0;
    // Hen 2 on (3, 2), hen 3 on (3, 3).
    aufstellen(kol, "  ...  "
                    "  ...  "
                    "..FHF.."
                    "...H..."
                    "......."
                    "  ...  "
                    "  ...  ");
    dreiStellungen();
    setzeZug(platz(4, 2), platz(2, 4));
    intern::zug(kol, true);
    EXPECT_EQ(kol.ps()[3][3], codeLeer);
    EXPECT_EQ(kol.figurPlatz()[3], 0);
    EXPECT_FALSE(screen.figur[3].visible);
    EXPECT_EQ(kol.figurPlatz()[2], platz(3, 2));
    EXPECT_EQ(kol.figurPlatz()[1], platz(2, 4));
    EXPECT_EQ(screen.figur[1].glideSteps, 100);
    EXPECT_FALSE(kol.sprungAktiv());
    EXPECT_FALSE(screen.labelVisible(Label::spr_msg));
    erwarteGutschrift(-1, 1);
}

TEST_F(Moves, MoveThatIsNoJumpEndsTheSequenceButLeavesTheLabel)
{
    intern::PC(kol) = 2;
    intern::sprungAktiv(kol) = true;
    screen.showLabel(Label::spr_msg, true);
    // Forgets the calls recorded so far, so that the zero expected below counts only what zug does
    // to the label. The label itself stays visible.
    screen.clear();
    setzeZug(platz(3, 3), platz(3, 2));
    intern::zug(kol, true);
    EXPECT_FALSE(kol.sprungAktiv());
    EXPECT_TRUE(screen.labelVisible(Label::spr_msg));
    EXPECT_EQ(screen.labelShows[Label::spr_msg], 0);
}

// One move with the question whether it earns the hens a credit. The board is held by value, so
// the table can spell it out in place.
struct ZielFall {
    const char* name;
    Bild bild;
    int von, nach;
    bool gutschrift;
};

// Found by GoogleTest through the namespace of the type. Failure messages then show the name of
// the case instead of a dump of the struct.
void PrintTo(const ZielFall& f, std::ostream* os)
{
    *os << f.name;
}

class GoalCredit : public Moves, public ::testing::WithParamInterface<ZielFall> {};

// What counts is where the hen ends, not whether she entered with this move: the step from (2, 1)
// to (3, 1) within the area is credited as well. The credit is 1 for the hens and -1 for the
// foxes, the reverse of a capture.
TEST_P(GoalCredit, HenEndingInTheGoalArea)
{
    const ZielFall& f = GetParam();
    intern::PC(kol) = 0;
    aufstellen(kol, f.bild);
    dreiStellungen();
    setzeZug(f.von, f.nach);
    intern::zug(kol, true);
    if (f.gutschrift)
        erwarteGutschrift(1, -1);
    else
        erwarteGutschrift(0, 0);
}

// The credited targets (2, 2), (3, 2), (4, 2), (3, 1) and (4, 0) lie in columns 2 to 4 of rows 0
// to 2. The targets (1, 2) and (3, 3) are just outside, one to the left and one below. A fox on
// (3, 2) earns nothing for either side.
INSTANTIATE_TEST_SUITE_P(Moves, GoalCredit,
                         ::testing::Values(ZielFall{"intoTheGoal",
                                                    "  ...  "
                                                    "  ...  "
                                                    "......."
                                                    "...H..."
                                                    "F.....F"
                                                    "  ...  "
                                                    "  ...  ",
                                                    platz(3, 3), platz(3, 2), true},
                                           ZielFall{"diagonallyIn",
                                                    "  ...  "
                                                    "  ...  "
                                                    "......."
                                                    ".....H."
                                                    "F.....F"
                                                    "  ...  "
                                                    "  ...  ",
                                                    platz(5, 3), platz(4, 2), true},
                                           ZielFall{"fromTheSide",
                                                    "  ...  "
                                                    "  ...  "
                                                    ".H....."
                                                    "......."
                                                    "F.....F"
                                                    "  ...  "
                                                    "  ...  ",
                                                    platz(1, 2), platz(2, 2), true},
                                           ZielFall{"insideTheGoal",
                                                    "  ...  "
                                                    "  H..  "
                                                    "......."
                                                    "......."
                                                    "F.....F"
                                                    "  ...  "
                                                    "  ...  ",
                                                    platz(2, 1), platz(3, 1), true},
                                           ZielFall{"topRow",
                                                    "  ...  "
                                                    "  ..H  "
                                                    "......."
                                                    "......."
                                                    "F.....F"
                                                    "  ...  "
                                                    "  ...  ",
                                                    platz(4, 1), platz(4, 0), true},
                                           ZielFall{"besideTheGoal",
                                                    "  ...  "
                                                    "  ...  "
                                                    "..H...."
                                                    "......."
                                                    "F.....F"
                                                    "  ...  "
                                                    "  ...  ",
                                                    platz(2, 2), platz(1, 2), false},
                                           ZielFall{"belowTheGoal",
                                                    "  ...  "
                                                    "  ...  "
                                                    "......."
                                                    "......."
                                                    "F..H..F"
                                                    "  ...  "
                                                    "  ...  ",
                                                    platz(3, 4), platz(3, 3), false},
                                           ZielFall{"foxIntoTheGoal",
                                                    "  ...  "
                                                    "  ...  "
                                                    "......."
                                                    "...F..."
                                                    "......F"
                                                    "  ...  "
                                                    "  ...  ",
                                                    platz(3, 3), platz(3, 2), false}),
                         [](const auto& p) { return std::string(p.param.name); });

// Moving the fox from (2, 0) to the corner (0, 0) spans two columns and no row, exactly the shape
// of a jump over (1, 0). The test makes sure that this is not taken for one.
TEST_F(Moves, TakingAFoxOffIsNoCaptureAndLeavesTheJumpSequence)
{
    intern::PC(kol) = 0;
    // Fox 0 on (2, 0), fox 1 on (3, 3); hen 2 on (3, 4), hen 3 on (4, 4).
    aufstellen(kol, "  F..  "
                    "  ...  "
                    "......."
                    "...F..."
                    "...HH.."
                    "  ...  "
                    "  ...  ");
    intern::sprungAktiv(kol) = true;
    // Landing coordinates that have nothing to do with this move, so that any overwriting shows
    // up.
    intern::sprungX(kol) = 5;
    intern::sprungY(kol) = 3;
    dreiStellungen();
    setzeZug(platz(2, 0), 0);
    intern::zug(kol, false);
    EXPECT_EQ(kol.ps()[0][0], codeFuchs);
    EXPECT_EQ(kol.ps()[2][0], codeLeer);
    // The cell in between is outside the cross and holds 0. Clearing it as if a hen had been
    // captured would turn it into an empty, playable cell.
    EXPECT_EQ(kol.ps()[1][0], 0);
    EXPECT_EQ(kol.figurPlatz()[0], 0);
    EXPECT_EQ(kol.figurPlatz()[2], platz(3, 4));
    EXPECT_EQ(kol.figurPlatz()[3], platz(4, 4));
    EXPECT_TRUE(kol.sprungAktiv());
    EXPECT_EQ(kol.sprungX(), 5);
    EXPECT_EQ(kol.sprungY(), 3);
    EXPECT_EQ(screen.figur[0].glideSteps, 100);
    // Unlike a captured hen, a fox on place 0 stays visible.
    EXPECT_TRUE(screen.figur[0].visible);
    erwarteGutschrift(0, 0);
}

// Place 0 can be shared by many figures, so looking up the figure by its place is ambiguous there.
// Here fox 1 and the 15 hens from 7 to 21 all have it, and the fox must be the one that moves.
TEST_F(Moves, PuttingAParkedFoxBackMovesTheFoxNotACapturedHen)
{
    intern::PC(kol) = 1;
    // Fox 1 parked on (0, 0); hens 7 to 21 captured, so they share place 0 with it.
    aufstellen(kol, "F ...  "
                    "  ...  "
                    "..F...."
                    "......."
                    "..HHH.."
                    "  .HH  "
                    "  ...  ");
    // aufstellen numbers the foxes in reading order, so the parked one would be fox 0. Swapping
    // place and coordinates makes it fox 1, which shows that the lookup does not simply take
    // figure 0.
    std::swap(intern::figurPlatz(kol)[0], intern::figurPlatz(kol)[1]);
    std::swap(intern::figurLeft(kol)[0], intern::figurLeft(kol)[1]);
    std::swap(intern::figurTop(kol)[0], intern::figurTop(kol)[1]);
    ASSERT_EQ(kol.figurPlatz()[1], 0);
    ASSERT_EQ(kol.figurPlatz()[7], 0);
    ASSERT_EQ(kol.figurPlatz()[21], 0);
    ASSERT_EQ(kol.ps()[0][0], codeFuchs);
    intern::sprungAktiv(kol) = false;
    setzeZug(0, platz(3, 1));
    intern::zug(kol, false);
    EXPECT_EQ(kol.figurPlatz()[1], platz(3, 1));
    EXPECT_EQ(kol.figurPlatz()[0], platz(2, 2));
    EXPECT_EQ(kol.figurPlatz()[7], 0);
    EXPECT_EQ(kol.figurPlatz()[21], 0);
    EXPECT_EQ(kol.ps()[3][1], codeFuchs);
    // Leaving a cell marks it as empty, even the corner, which normally holds 0. Only init
    // restores the corner's own value, as the end of the test checks.
    EXPECT_EQ(kol.ps()[0][0], codeLeer); // until the next init
    EXPECT_FALSE(kol.sprungAktiv());
    EXPECT_EQ(screen.figur[1].glideSteps, 0); // the user's own fox: at once
    EXPECT_EQ(screen.figur[1].left, platzLeft(platz(3, 1)));

    intern::init(kol);
    EXPECT_EQ(kol.ps()[0][0], 0);
}

// Tries every other place on the 7 by 7 grid as a target, under both values that let the user move
// a fox. The cell (2, 2) is left empty on purpose: it is two places away along a diagonal, but (1,
// 1) in between is outside the cross and holds no hen to jump.
TEST_F(Moves, ParkedFoxCannotBeMovedByTheUser)
{
    aufstellen(kol, "F ...  "
                    "  H.H  "
                    ".H....."
                    ".H.F..."
                    "......."
                    "  ...  "
                    "  ...  ");
    for (std::int16_t pc : {1, 2}) {
        intern::PC(kol) = pc;
        // Starts at 1 because 0 is the fox's own place.
        for (int n = 1; n < 49; ++n)
            EXPECT_FALSE(
                intern::korrekterZug(kol, 0, 0, static_cast<std::int16_t>(n % 7), static_cast<std::int16_t>(n / 7)))
                << "PC " << pc << ", place " << n;
    }
}

// Both values are set one after the other, so at least one of the two calls has to change
// something whatever mode the figures had before. The game's own array and the screen must agree
// for all 22 figures, 2 foxes and 20 hens, including any that are captured.
TEST_F(Moves, SperrenSetsEveryFigure)
{
    intern::sperren(kol, 0);
    for (int i = 0; i < 22; ++i) {
        EXPECT_EQ(kol.figurDragMode()[i], 0) << i;
        EXPECT_EQ(screen.figur[i].dragMode, 0) << i;
    }
    intern::sperren(kol, 1);
    for (int i = 0; i < 22; ++i) {
        EXPECT_EQ(kol.figurDragMode()[i], 1) << i;
        EXPECT_EQ(screen.figur[i].dragMode, 1) << i;
    }
}

} // namespace
} // namespace kolvara::test
