// The computer hens: the rating of a position, the three-stage selection and
// a whole turn with the fox's simulated answers.
#include "game/tests/recorder.h"

#include <algorithm>
#include <cmath>

#include "game/hens.h"

namespace kolvara::test {
namespace {

// Braced initialisation rejects a narrowing int, so coordinates and table values computed as int
// go through this cast. Values must fit sixteen bits, since the cast itself checks nothing.
std::int16_t s16(int v)
{
    return static_cast<std::int16_t>(v);
}

// Builds an expected move from two place numbers, where a place counts x + 7 * y. zug(24, 17)
// gives {3, 3, 3, 2}: 24 is column 3 in row 3, 17 is column 3 in row 2. The order is start x,
// start y, target x, target y.
Zug zug(int von, int nach)
{
    return {s16(von % 7), s16(von / 7), s16(nach % 7), s16(nach / 7)};
}

using Hens = MitSpielern;

// Adds an initialised game to the learning fixture, for the ratings that depend on the learning
// file or on the positions recorded in kol.
class HensWithLearning : public SpielerMitLernen {
protected:
    void SetUp() override
    {
        // The base fixture has to be set up first, because init works on its kol.
        SpielerMitLernen::SetUp();
        intern::init(kol);
    }
};

// ---- hzugmoglich, hbedroht -------------------------------------------

struct FeldFall {
    const char* name;
    // Adjacent literals join into seven rows of seven characters, top row first. F is a fox, H a
    // hen, a dot an empty place, and blanks fill the corners that don't belong to the board.
    Bild bild;
    int platz;
    // Expected answers as 1 or 0: whether a hen can step onto the place, and whether a fox could
    // then capture a hen standing there.
    int moglich, bedroht;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name in its
// messages instead of a dump of the struct's bytes.
void PrintTo(const FeldFall& f, std::ostream* os)
{
    *os << f.name;
}

class PlaceTests : public Hens, public ::testing::WithParamInterface<FeldFall> {};

// Asks both questions about one empty place. The two answers are independent, so a place may be
// reachable and threatened at once, as in foxBesideWithRoomBehind.
TEST_P(PlaceTests, ReachableAndThreatened)
{
    const FeldFall& f = GetParam();
    hennen.psTopsfig(brett(f.bild));
    const std::int16_t x = s16(f.platz % 7), y = s16(f.platz / 7);
    EXPECT_EQ(hennen.hzugmoglich(x, y), f.moglich);
    EXPECT_EQ(hennen.hbedroht(x, y), f.bedroht);
}

// Diagonal lines join only places whose x + y is even. A hen on (3, 3) therefore reaches (2, 2),
// while one on (3, 2) can't reach (2, 1), where the sum is 3. A threat needs a neighbouring fox on
// a line and an empty place straight behind: with the fox on (2, 2) and the hen on (3, 2) that is
// (4, 2). A hen there, the edge of the grid or a blank corner removes the threat.
INSTANTIATE_TEST_SUITE_P(Cases, PlaceTests,
                         ::testing::Values(FeldFall{"henBelow",
                                                    "F ...  "
                                                    "  ...  "
                                                    "..H...."
                                                    "......."
                                                    "......F"
                                                    "  ...  "
                                                    "  ...  ",
                                                    platz(2, 1), 1, 0},
                                           FeldFall{"henDiagonallyBelowOffTheLines",
                                                    "F ...  "
                                                    "  ...  "
                                                    "...H..."
                                                    "......."
                                                    "......F"
                                                    "  ...  "
                                                    "  ...  ",
                                                    platz(2, 1), 0, 0},
                                           FeldFall{"henDiagonallyBelowOfAPlaceWithoutDiagonals",
                                                    "F ...  "
                                                    "  ...  "
                                                    "......."
                                                    "....H.."
                                                    "......F"
                                                    "  ...  "
                                                    "  ...  ",
                                                    platz(3, 2), 0, 0},
                                           FeldFall{"henDiagonallyBelow",
                                                    "F ...  "
                                                    "  ...  "
                                                    "......."
                                                    "...H..."
                                                    "......F"
                                                    "  ...  "
                                                    "  ...  ",
                                                    platz(2, 2), 1, 0},
                                           FeldFall{"henBeside",
                                                    "F ...  "
                                                    "  .H.  "
                                                    "......."
                                                    "......."
                                                    "......F"
                                                    "  ...  "
                                                    "  ...  ",
                                                    platz(2, 1), 1, 0},
                                           FeldFall{"henAboveCannotStepDown",
                                                    "F H..  "
                                                    "  ...  "
                                                    "......."
                                                    "......."
                                                    "......F"
                                                    "  ...  "
                                                    "  ...  ",
                                                    platz(2, 1), 0, 0},
                                           FeldFall{"foxBesideWithRoomBehind",
                                                    "  ...  "
                                                    "  ...  "
                                                    "..F...."
                                                    "...H..."
                                                    "......F"
                                                    "  ...  "
                                                    "  ...  ",
                                                    platz(3, 2), 1, 1},
                                           FeldFall{"foxBesideNoRoomBehind",
                                                    "  ...  "
                                                    "  ...  "
                                                    "..F.H.."
                                                    "...H..."
                                                    "......F"
                                                    "  ...  "
                                                    "  ...  ",
                                                    platz(3, 2), 1, 0},
                                           FeldFall{"foxAboveWithRoomBelow",
                                                    "  ...  "
                                                    "  .F.  "
                                                    "..H...."
                                                    "......."
                                                    "......F"
                                                    "  ...  "
                                                    "  ...  ",
                                                    platz(3, 2), 1, 1},
                                           FeldFall{"foxOffTheDiagonal",
                                                    "  ...  "
                                                    "  F..  "
                                                    "......."
                                                    "...H..."
                                                    "......F"
                                                    "  ...  "
                                                    "  ...  ",
                                                    platz(3, 2), 1, 0},
                                           FeldFall{"foxOnTheDiagonal",
                                                    "  ...  "
                                                    "  ...  "
                                                    "..F...."
                                                    "......."
                                                    "..H...F"
                                                    "  ...  "
                                                    "  ...  ",
                                                    platz(3, 3), 1, 1},
                                           FeldFall{"roomBehindOffTheGrid",
                                                    "  ...  "
                                                    "  ...  "
                                                    ".F....."
                                                    "H......"
                                                    "......F"
                                                    "  ...  "
                                                    "  ...  ",
                                                    platz(0, 2), 1, 0},
                                           FeldFall{"roomBehindIsACorner",
                                                    "  ...  "
                                                    "  ...  "
                                                    "......."
                                                    "......."
                                                    "......F"
                                                    "  .F.  "
                                                    "  H..  ",
                                                    platz(2, 5), 1, 0}),
                         [](const auto& fall) { return std::string(fall.param.name); });

// ---- hstatusScan -------------------------------------------------------

TEST_F(Hens, StartPositionRating)
{
    // Hen sum 217; safe are (0, 2), (3, 2) and (6, 2): 33 + 40 + 33.
    hennen.psTopsfig(brett(startBild));
    // The argument names the row that receives the rating: first the sum over the hens' places,
    // then the sum over the empty places that are reachable and not threatened. Row 0 stands for
    // the position before the move.
    hennen.hstatusScan(0);
    EXPECT_EQ(hennen.hstatus()[0], (std::array<std::int16_t, 2>{217, 106}));

    // Without the hen on (3, 3): its 20 is lost, (3, 2) is out of reach and
    // (3, 3) is safe.
    hennen.psTopsfig(brett("  ...  "
                           "  ...  "
                           "..F.F.."
                           "HHH.HHH"
                           "HHHHHHH"
                           "  HHH  "
                           "  HHH  "));
    // A row other than 0 shows that the scan writes where it is told. The hen sum is 217 - 20 =
    // 197. Place (3, 3) counts as safe because hens on (2, 4) and (4, 4) block the landing places
    // of both foxes.
    hennen.hstatusScan(7);
    EXPECT_EQ(hennen.hstatus()[7], (std::array<std::int16_t, 2>{197, 33 + 33 + 20}));
}

struct KreditFall {
    int e;
    // Hen sum and safety sum of the start position, 217 and 106, each after ten times the credit
    // has been added.
    std::array<std::int16_t, 2> rating;
};

class RatingWithCredit : public HensWithLearning, public ::testing::WithParamInterface<KreditFall> {};

// Writes one learning record for the start position and expects its credit in both halves of the
// rating. A credit of 7 gives 217 + 70 = 287 and 106 + 70 = 176.
TEST_P(RatingWithCredit, TenTimesTheHensCreditSaturatingInSixteenBits)
{
    intern::Staerke(kol) = 2;
    std::vector<std::uint8_t> datei;
    // A record is the key of the position followed by two little-endian 16-bit credits, the foxes'
    // first and the hens' second. The file must exist before the scan that looks the position up.
    const Schluessel k = schluessel(brett(startBild));
    datei.insert(datei.end(), k.begin(), k.end());
    // The opposite sign exposes a mix-up of the two fields: with e = 7 the wrong one would give
    // 217 - 70 = 147 instead of 287.
    le16(datei, s16(-GetParam().e)); // the foxes' credit is not the one asked
    le16(datei, s16(GetParam().e));
    schreibeDatei("KV3.DAT", datei);

    hennen.psTopsfig(brett(startBild));
    hennen.hstatusScan(0);
    EXPECT_EQ(hennen.hstatus()[0], GetParam().rating);
}

// The limit applies to the finished sum, not to the product. For -5000 the sum is -50000 + 217 =
// -49783, which becomes -32768; limiting the product first would leave -32768 + 217 = -32551. At
// 3260 the two halves part: 32817 is cut to 32767, while 32706 still fits.
INSTANTIATE_TEST_SUITE_P(Credits, RatingWithCredit,
                         ::testing::Values(KreditFall{7, {287, 176}}, KreditFall{-30, {-83, -194}},
                                           KreditFall{3260, {32767, 32706}}, KreditFall{5000, {32767, 32767}},
                                           KreditFall{-3270, {-32483, -32594}}, KreditFall{-5000, {-32768, -32768}}));

// One recorded position equal to the one on the board is enough for the deduction, which lowers
// both halves alike, to -4783 and -4894.
TEST_F(HensWithLearning, RepeatedPositionRatesAtMinusFiveThousand)
{
    intern::zugnummer(kol) = 1;
    // The record goes into slot 0 and the move number is 1, so exactly this one entry counts as
    // played.
    intern::sits(kol)[0].pos = schluessel(brett(startBild));
    hennen.psTopsfig(brett(startBild));
    hennen.hstatusScan(0);
    EXPECT_EQ(hennen.hstatus()[0], (std::array<std::int16_t, 2>{-5000 + 217, -5000 + 106}));
}

// ---- hzugauswahl -------------------------------------------------------

struct AuswahlFall {
    const char* name;
    // Hen sum of row 0, the mark a candidate has to reach in stage one.
    int p0;
    std::vector<std::pair<int, int>> kandidaten; // P, S of rows 1, 2, ...
    // Random numbers handed out in order. A case that expects no draw leaves the list empty.
    std::vector<double> zufall;
    int zeile; // 0: no move
    // Expected number of draws. Chance may be asked just when candidates tie on everything that
    // counts in their stage, so a needless draw fails the case too.
    int ziehungen;
};

void PrintTo(const AuswahlFall& f, std::ostream* os)
{
    *os << f.name;
}

class Selection : public Hens, public ::testing::WithParamInterface<AuswahlFall> {};

// Fills the rating and move tables by hand and runs the selection alone, without a board or a
// scan. This allows pairs of P and S that would be hard to reach by playing.
TEST_P(Selection, ThreeStages)
{
    const AuswahlFall& f = GetParam();
    auto& hstatus = KolTestAccess::hstatus(hennen);
    auto& hzuege = KolTestAccess::hzuege(hennen);
    hstatus[0] = {s16(f.p0), 0};
    // Candidates start at row 1 because row 0 holds the rating before the move. After the loop n
    // is one past the last candidate, so it is 1 when there are none.
    std::int16_t n = 1;
    for (const auto& [p, s] : f.kandidaten) {
        hstatus[n] = {s16(p), s16(s)};
        // Each row gets a move of its own, such as {2, 12, 22, 32} for row 2, so the returned move
        // tells which row was picked. These numbers needn't be real places.
        hzuege[n] = {n, s16(n + 10), s16(n + 20), s16(n + 30)};
        ++n;
    }
    hstatus[n] = {32767, 32767}; // a row beyond the candidates is never read
    random.values.assign(f.zufall.begin(), f.zufall.end());

    const std::int16_t z = s16(f.zeile);
    // An all-zero move stands for no move, which is why the numbers above start at 1 and not at 0.
    const Zug erwartet = f.zeile == 0 ? Zug{} : Zug{z, s16(z + 10), s16(z + 20), s16(z + 30)};
    EXPECT_EQ(hennen.hzugauswahl(n), erwartet);
    EXPECT_EQ(random.draws, f.ziehungen);
}

// The largest double below 1, the upper end of what a draw from [0, 1) can give. With two tied
// rows it must pick the second and not run past it: 2 * fastEins is still below 2 and truncates to
// 1.
const double fastEins = std::nextafter(1.0, 0.0);

// Stage one takes the highest P if it reaches p0, and a single best wins even with a negative S.
// Stage two settles equal P by the higher S, so 30 beats 20 and 10 in tieDecidedBySafety. If no P
// reaches p0, stage three compares S over all candidates and ignores P. Stages two and three
// accept S = 0 but reject negative values, which can end in no move. Remaining ties go to chance:
// 0.5 among two picks the second.
INSTANTIATE_TEST_SUITE_P(
    Cases, Selection,
    ::testing::Values(AuswahlFall{"singleBestEvenUnsafe", 100, {{90, 50}, {120, -5}, {110, 70}}, {}, 2, 0},
                      AuswahlFall{"equalToTheRatingBeforeReachesIt", 100, {{90, 50}, {100, -7}, {80, 70}}, {}, 2, 0},
                      AuswahlFall{"negativeRatingBefore", -4783, {{200, -1}, {217, -2}}, {}, 2, 0},
                      AuswahlFall{"tieDecidedBySafety", 100, {{120, 10}, {120, 30}, {90, 99}, {120, 20}}, {}, 2, 0},
                      AuswahlFall{"tieOfBothFirst", 40, {{50, 30}, {60, 30}, {60, 30}, {60, 10}}, {0.0}, 2, 1},
                      AuswahlFall{"tieOfBothSecond", 40, {{50, 30}, {60, 30}, {60, 30}, {60, 10}}, {fastEins}, 3, 1},
                      AuswahlFall{"zeroSafetyTiesInStageTwo", 0, {{10, 0}, {10, 0}, {5, 9}}, {0.5}, 2, 1},
                      AuswahlFall{"stageTwoAllUnsafeNoMove", 100, {{120, -1}, {120, -3}, {90, 50}}, {}, 0, 0},
                      AuswahlFall{"allBelowGoesBySafety", 100, {{90, 10}, {50, 40}, {99, 30}}, {}, 2, 0},
                      AuswahlFall{"stageThreeTie", 100, {{90, 40}, {50, 40}, {99, 30}}, {0.5}, 2, 1},
                      AuswahlFall{"stageThreeZeroSafety", 100, {{50, 0}, {40, -1}}, {}, 1, 0},
                      AuswahlFall{"stageThreeAllUnsafeNoMove", 100, {{90, -1}, {50, -2}}, {}, 0, 0},
                      AuswahlFall{"noCandidate", 5, {}, {}, 0, 0}),
    [](const auto& fall) { return std::string(fall.param.name); });

// ---- berechneHennen ----------------------------------------------------

// A lone hen on (3, 3), a fox on (3, 1). Stepping to (2, 2), (3, 2) or (4, 2)
// lets the fox capture it; (2, 3) and (4, 3) keep it but leave it no safe
// place, so the two tie.
constexpr Bild einsameHenne = "F ...  "
                              "  .F.  "
                              "......."
                              "...H..."
                              "......."
                              "  ...  "
                              "  ...  ";
// Random number and resulting target. The tied steps keep their table order, so 0.0 picks the
// first and 0.5 the second, since 0.5 * 2 = 1.
const std::pair<double, int> einsameHenneZiele[] = {{0.0, platz(2, 3)}, {0.5, platz(4, 3)}};

TEST_F(Hens, TurnRatesEachStepAfterTheFoxsAnswer)
{
    for (const auto& [u, ziel] : einsameHenneZiele) {
        // The fixture lives on through both rounds, so the supply of numbers and the count of
        // draws have to be reset for each.
        random.values = {u};
        random.draws = 0;
        const Brett feld = brett(einsameHenne);

        const Zug gewaehlt = hennen.berechneHennen(feld);
        // Before the step (2, 3), (3, 2) and (4, 3) count as safe, worth 20 + 40 + 20. Place (3,
        // 2) belongs to them because the hen itself still fills (3, 3), where the fox would land.
        // Once the hen steps there, (3, 3) is empty and it is captured.
        EXPECT_EQ(hennen.hstatus()[0], (std::array<std::int16_t, 2>{20, 20 + 40 + 20}));
        // Targets are listed by rising x and, within a column, by rising y. The rows decide which
        // tied candidate a random number picks, so this order is part of the expected behaviour.
        const std::array<Zug, 5> zuege = {zug(platz(3, 3), platz(2, 2)), zug(platz(3, 3), platz(2, 3)),
                                          zug(platz(3, 3), platz(3, 2)), zug(platz(3, 3), platz(4, 2)),
                                          zug(platz(3, 3), platz(4, 3))};
        // Hen sums after the fox's answer: a captured hen leaves 0, the two sideways steps keep
        // 20. Both reach the 20 of row 0 and both have S = 0, so the selection ends in a draw
        // between rows 2 and 5.
        const std::array<std::int16_t, 5> wert = {0, 20, 0, 0, 20};
        for (int k = 1; k <= 5; ++k) {
            EXPECT_EQ(hennen.hzuege()[k], zuege[k - 1]) << "row " << k;
            EXPECT_EQ(hennen.hstatus()[k], (std::array<std::int16_t, 2>{wert[k - 1], 0})) << "row " << k;
        }
        // An empty move closes the candidate list. It has to hold in the second round as well,
        // when the tables have already been used.
        EXPECT_EQ(hennen.hzuege()[6], Zug{}) << "no further candidate";
        EXPECT_EQ(gewaehlt, zug(platz(3, 3), ziel));
        EXPECT_EQ(random.draws, 1);
    }
}

// The game's hens' turn on the live board.
using HensTurn = MitKol;

// Runs the same position through the game's own turn, which simulates the foxes' answers and yet
// may leave just one hen step on the live board, in the piece list and in the move fields.
TEST_F(HensTurn, MakesTheChosenStep)
{
    intern::init(kol);
    intern::PC(kol) = 1;
    for (const auto& [u, ziel] : einsameHenneZiele) {
        aufstellen(kol, einsameHenne);
        random.values = {u};
        random.draws = 0;
        // Drops what the setup and the previous round logged, so that front and back of the log
        // belong to this turn.
        screen.clear();

        intern::berechneHennen(kol);
        EXPECT_EQ((Zug{kol.vonX(), kol.vonY(), kol.nachX(), kol.nachY()}), zug(platz(3, 3), ziel));
        EXPECT_EQ(kol.figurPlatz()[2], ziel);
        // The board is indexed column first, so the place number is split into x and then y. Piece
        // list and board must agree after the step.
        EXPECT_EQ(kol.ps()[ziel % 7][ziel / 7], codeHenne);
        EXPECT_EQ(kol.figurPlatz()[1], platz(3, 1)) << "the fox's answers were only simulated";
        EXPECT_EQ(kol.ps()[3][1], codeFuchs);
        EXPECT_EQ(kol.zugnummer(), 0) << "the caller runs the end check";
        EXPECT_EQ(random.draws, 1);
        // The label has to be the first thing shown and the last thing removed, enclosing all
        // other logged output of the turn.
        EXPECT_EQ(screen.log.front(), "label+ h_zug");
        EXPECT_EQ(screen.log.back(), "label- h_zug");
        EXPECT_EQ(screen.figur[2].glideSteps, 100);
    }
}

TEST_F(Hens, CandidatesNeverStepDownNorOffTheLines)
{
    // From (2, 3) only left, up and right; the fox far away.
    hennen.berechneHennen(brett("F ...  "
                                "  ...  "
                                "......F"
                                "..H...."
                                "......."
                                "  ...  "
                                "  ...  "));
    // With x + y = 5 place (2, 3) has no diagonals, which leaves four neighbours. The one below,
    // (2, 4), is empty but isn't offered, so row 4 must already be the closing empty move.
    EXPECT_EQ(hennen.hzuege()[1], zug(platz(2, 3), platz(1, 3)));
    EXPECT_EQ(hennen.hzuege()[2], zug(platz(2, 3), platz(2, 2)));
    EXPECT_EQ(hennen.hzuege()[3], zug(platz(2, 3), platz(3, 3)));
    EXPECT_EQ(hennen.hzuege()[4], Zug{});
}

// The hens fill the top row: above them is the edge, beside them are hens or blank corners, and
// stepping down isn't allowed. No candidate arises, so the turn ends without a step and without a
// draw.
TEST_F(HensTurn, NoStepMeansNoMoveAndTheFoxesWin)
{
    intern::init(kol);
    intern::PC(kol) = 1;
    aufstellen(kol, "  HHH  "
                    "  ...  "
                    "......."
                    "...F..."
                    "......."
                    "  .F.  "
                    "  ...  ");
    intern::zugnummer(kol) = 1; // too few records for the must-jump rule
    intern::berechneHennen(kol);
    // All four move fields must be zero, so that no earlier move is left standing as if it had
    // just been made.
    EXPECT_EQ((Zug{kol.vonX(), kol.vonY(), kol.nachX(), kol.nachY()}), Zug{});
    EXPECT_EQ(random.draws, 0);
    EXPECT_FALSE(screen.labelVisible(Label::h_zug));

    // The turn itself doesn't end the game. The end check that follows, asked for the hens, finds
    // the foxes' win and shows both messages.
    EXPECT_TRUE(intern::endecheck(kol, codeHenne));
    EXPECT_EQ(kol.ergebnis(), 2);
    EXPECT_EQ(screen.messages, (std::vector<std::string>{"Der Fuchs hat gewonnen!", "Der Fuchs hat gewonnen"}));
}

TEST_F(HensWithLearning, RepeatedPositionBeforeTheMoveLosesToTheBestHenSum)
{
    // Strength 1, the position before the move recorded last: row 0 is rated
    // at -5000 + 217, and stage 1 takes the best hen sum among the candidates.
    intern::zugnummer(kol) = 1;
    intern::sits(kol)[0].pos = schluessel(brett(startBild));
    // Row 0 drops to -4783, a mark that ordinary hen sums exceed, so the choice is made by hen sum
    // and stage three isn't reached.
    const Zug gewaehlt = hennen.berechneHennen(brett(startBild));
    EXPECT_EQ(hennen.hstatus()[0][0], -5000 + 217);

    int n = 1;
    // Counts up to the closing empty move. Rows 1 to n - 1 are then the candidates, and n must
    // exceed 1 before row 1 may be read.
    while (hennen.hzuege()[n] != Zug{})
        ++n;
    ASSERT_GT(n, 1);
    std::int16_t best = hennen.hstatus()[1][0];
    for (int k = 1; k < n; ++k)
        best = std::max(best, hennen.hstatus()[k][0]);
    // Looks up the row of the chosen move. If no move was chosen, nothing matches, because the
    // rows before n aren't empty, and zeile stays 0.
    int zeile = 0;
    for (int k = 1; k < n; ++k)
        if (hennen.hzuege()[k] == gewaehlt)
            zeile = k;
    ASSERT_GT(zeile, 0);
    // Compares the hen sum and not the row, as several candidates may share the best sum and
    // safety or chance then decides.
    EXPECT_EQ(hennen.hstatus()[zeile][0], best);
    // A candidate that carried the deduction for repetition too would lie near -4783, so a
    // positive best shows that it applies to row 0 alone.
    EXPECT_GT(best, 0);
}

} // namespace
} // namespace kolvara::test
