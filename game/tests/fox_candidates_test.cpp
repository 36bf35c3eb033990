// The fox's candidate moves: jumps, jump potential and its spreading, steps
// towards potential and plain steps.
#include "game/tests/recorder.h"

#include <tuple>

#include "game/fox.h"

namespace kolvara::test {
namespace {

// Checks how a fox's possible moves are valued and stored, one stage at a time and without playing
// a whole turn. The fixture holds a board, runs a stage on it and reads back 16 slots of five
// numbers, slots 0 to 7 for fox A and 8 to 15 for fox B. The stages share these slots, so they are
// cleared in between, and the foxes must be located before jumps are sought. Steps towards
// potential rely on values that a pass over the board has left. Expected sums are spelled out from
// the positional tables, so changing a table changes them.
std::int16_t s16(int v)
{
    return static_cast<std::int16_t>(v);
}

// One candidate slot: value, from, to.
struct Kandidat {
    // A value of 0 marks a slot without a candidate in these tests, and its coordinates are then
    // not looked at.
    int wert, vx, vy, nx, ny;
    bool operator==(const Kandidat&) const = default;
};

// GoogleTest prints both sides of a failed comparison through this operator, which shows the move
// instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const Kandidat& k)
{
    return os << "{" << k.wert << ", (" << k.vx << "," << k.vy << ") -> (" << k.nx << "," << k.ny << ")}";
}

// A parked fox and a fox on (3, 1), no hen.
constexpr Bild fuchsAufDreiEins = "F ...  "
                                  "  .F.  "
                                  "......."
                                  "......."
                                  "......."
                                  "  ...  "
                                  "  ...  ";

class FoxCandidates : public MitSpielern {
protected:
    Brett feld = brett(startBild);

    // Slot c starts at entry 5 * c, so c must lie in 0..15. Within a fox's eight slots the
    // direction sets the place: 0 up-left, 1 left, 2 down-left, 3 up, 4 down, 5 up-right, 6 right,
    // 7 down-right. Slot 11 is thus fox B's move upwards, as 8 + 3.
    Kandidat slot(int c) const
    {
        const auto& z = fuchs.zugwert();
        return {z[5 * c], z[5 * c + 1], z[5 * c + 2], z[5 * c + 3], z[5 * c + 4]};
    }

    // The values of all 16 slots.
    std::array<int, 16> werte() const
    {
        std::array<int, 16> w{};
        for (int c = 0; c < 16; ++c)
            w[c] = fuchs.zugwert()[5 * c];
        return w;
    }

    // The scans take their start places from fuchsPos, so scanfuchs comes first, and clearing
    // after them would wipe their candidates. The board needs two foxes, as scanfuchs leaves the
    // entries of a missing one unchanged and the second scan would start from an old place.
    void jumpStage()
    {
        fuchs.scanfuchs(feld);
        fuchs.initzugwert();
        fuchs.scan(fuchs.fuchsPos()[0], fuchs.fuchsPos()[1], feld, 0);
        fuchs.scan(fuchs.fuchsPos()[2], fuchs.fuchsPos()[3], feld, 8);
    }

    // Places with a potential above 0, as (x, y, potential).
    std::vector<std::tuple<int, int, int>> potential() const
    {
        // The list comes out sorted by x, then y, so expected lists must be written in that order.
        // The loops run to 7, one past the last column and row of the board, so a value stored
        // there shows up too.
        std::vector<std::tuple<int, int, int>> p;
        for (int x = 0; x < 8; ++x)
            for (int y = 0; y < 8; ++y)
                if (fuchs.pots()[x][y] != 0)
                    p.emplace_back(x, y, fuchs.pots()[x][y]);
        return p;
    }
};

TEST_F(FoxCandidates, StartPositionOffersOnlyThePlainSteps)
{
    fuchs.scanfuchs(feld);
    EXPECT_EQ(fuchs.fuchsPos()[0], 2);
    EXPECT_EQ(fuchs.fuchsPos()[1], 2);
    EXPECT_EQ(fuchs.fuchsPos()[2], 4);
    EXPECT_EQ(fuchs.fuchsPos()[3], 2);

    jumpStage();
    EXPECT_EQ(werte(), (std::array<int, 16>{})) << "no fox can jump";
    EXPECT_EQ(fuchs.scanpots(0, feld), 0);
    EXPECT_TRUE(potential().empty());

    fuchs.initzugwert();
    fuchs.zugLeer(2, 2, 0, feld);
    fuchs.zugLeer(4, 2, 8, feld);
    // Keys are slot numbers. The values fit target minus source plus 10: from (2, 2), worth 8, to
    // (3, 1), worth 9, gives 9 - 8 + 10 = 11.
    const std::map<int, Kandidat> erwartet = {
        {1, {6, 2, 2, 1, 2}},  {3, {6, 2, 2, 2, 1}}, {5, {11, 2, 2, 3, 1}}, {6, {8, 2, 2, 3, 2}},
        {8, {11, 4, 2, 3, 1}}, {9, {8, 4, 2, 3, 2}}, {11, {6, 4, 2, 4, 1}}, {14, {6, 4, 2, 5, 2}},
    };
    for (int c = 0; c < 16; ++c) {
        if (auto it = erwartet.find(c); it != erwartet.end())
            EXPECT_EQ(slot(c), it->second) << "slot " << c;
        else
            EXPECT_EQ(slot(c).wert, 0) << "slot " << c;
    }
    // Entry 80 is the first one behind the 16 slots of five, so a write past slot 15 would be
    // noticed.
    EXPECT_EQ(fuchs.zugwert()[80], 0);
}

TEST_F(FoxCandidates, PotentialAfterTheFirstHenStepAndItsSpread)
{
    feld = brett(ersterHennenzugBild);
    jumpStage();
    EXPECT_EQ(werte(), (std::array<int, 16>{})) << "every landing place behind a hen is taken";

    // 18 above the hen (the jump runs downwards), 10 below it.
    EXPECT_EQ(fuchs.scanpots(0, feld), 1);
    // The hen on (3, 2) is worth 10, and a downward jump adds 8, hence 18 on (3, 1). The goal
    // bonus for row 2 is not part of the potential.
    EXPECT_EQ(potential(), (std::vector<std::tuple<int, int, int>>{{3, 1, 18}, {3, 3, 10}}));

    fuchs.initzugwert();
    EXPECT_TRUE(fuchs.zugDa(2, 2, 0));
    EXPECT_TRUE(fuchs.zugDa(4, 2, 8));
    // Here the potential takes the place of the fixed 10 of plain steps: 9 - 8 + 18 = 19 onto (3,
    // 1) and 6 - 8 + 10 = 8 onto (3, 3).
    const std::map<int, Kandidat> erwartet = {
        {5, {19, 2, 2, 3, 1}},
        {7, {8, 2, 2, 3, 3}},
        {8, {19, 4, 2, 3, 1}},
        {10, {8, 4, 2, 3, 3}},
    };
    for (int c = 0; c < 16; ++c) {
        if (auto it = erwartet.find(c); it != erwartet.end())
            EXPECT_EQ(slot(c), it->second) << "slot " << c;
        else
            EXPECT_EQ(slot(c).wert, 0) << "slot " << c;
    }

    // The 18 passes to every empty line neighbour; the 10 has none and is lost.
    EXPECT_EQ(fuchs.scanpots(1, feld), 1);
    // Spreading moves the potential instead of copying it: (3, 1) itself is back at 0, since none
    // of its neighbours had any to pass on.
    EXPECT_EQ(potential(),
              (std::vector<std::tuple<int, int, int>>{{2, 0, 18}, {2, 1, 18}, {3, 0, 18}, {4, 0, 18}, {4, 1, 18}}));
}

// On this board (3, 3) is empty but ringed by hens and foxes. The return value 0 tells the caller
// that no potential is left.
TEST_F(FoxCandidates, SpreadWithoutAnEmptyNeighbourLeavesNothing)
{
    feld = brett(ersterHennenzugBild);
    KolTestAccess::pots(fuchs) = {};
    KolTestAccess::pots(fuchs)[3][3] = 10;
    EXPECT_EQ(fuchs.scanpots(1, feld), 0);
    EXPECT_TRUE(potential().empty());
}

TEST_F(FoxCandidates, PotentialAddsUpEveryJumpFromAPlace)
{
    // From the empty (3, 2) a fox could jump left, right and down.
    feld = brett("F ...  "
                 "  ...  "
                 "..H.H.."
                 "...H..."
                 "......F"
                 "  ...  "
                 "  ...  ");
    EXPECT_EQ(fuchs.scanpots(0, feld), 1);
    // The hens on (2, 2) and (4, 2) give 10 each, the one on (3, 3) gives 8 and another 8 for
    // jumping down, 36 in all.
    EXPECT_EQ(fuchs.pots()[3][2], 10 + 10 + 8 + 8);
}

TEST_F(FoxCandidates, JumpWithFollowUpAndGoalBonus)
{
    feld = brett("  .H.  "
                 "  .H.  "
                 "F...F.."
                 "......."
                 "......."
                 "  ...  "
                 "  ...  ");
    jumpStage();
    // 11 - 8 + 4 for the jump, 12 - 4 + 4 for the follow-up over (3, 0), 40 for row 1.
    EXPECT_EQ(slot(8), (Kandidat{59, 4, 2, 2, 0}));
    for (int c = 0; c < 16; ++c) {
        if (c == 8)
            continue;
        EXPECT_EQ(slot(c).wert, 0) << "slot " << c;
    }
}

struct BonusFall {
    const char* name;
    Bild bild; // a lone hen in the goal columns, fox B beside it, fox A parked
    int slot;
    // Kept apart from the bonus, so a failing row shows whether the jump's own sum or the bonus is
    // off.
    Kandidat sprung; // the jump's value without the bonus
    int bonus;
};

// GoogleTest finds this by argument lookup and shows the case by its name; the struct has no
// stream operator of its own.
void PrintTo(const BonusFall& f, std::ostream* os)
{
    *os << f.name;
}

class GoalBonus : public FoxCandidates, public ::testing::WithParamInterface<BonusFall> {};

TEST_P(GoalBonus, GrowsTowardsTheTopRow)
{
    const BonusFall& f = GetParam();
    feld = brett(f.bild);
    jumpStage();
    // For row1 this makes 11 - 6 + 2 = 7 and then 7 + 40 = 47.
    Kandidat soll = f.sprung;
    soll.wert += f.bonus;
    EXPECT_EQ(slot(f.slot), soll);
}

// The lambda turns each name into part of a test name, so names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Rows, GoalBonus,
                         ::testing::Values(
                             // Only sideways can a hen on the top row be jumped: 12 - 4 + 4.
                             BonusFall{"row0",
                                       "F .HF  "
                                       "  ...  "
                                       "......."
                                       "......."
                                       "......."
                                       "  ...  "
                                       "  ...  ",
                                       9,
                                       {12, 4, 0, 2, 0},
                                       60},
                             // Upwards over rows 1 to 4, fox B in column 3 below the hen.
                             BonusFall{"row1",
                                       "F ...  "
                                       "  .H.  "
                                       "...F..."
                                       "......."
                                       "......."
                                       "  ...  "
                                       "  ...  ",
                                       11,
                                       {11 - 6 + 2, 3, 2, 3, 0},
                                       40},
                             BonusFall{"row2",
                                       "F ...  "
                                       "  ...  "
                                       "...H..."
                                       "...F..."
                                       "......."
                                       "  ...  "
                                       "  ...  ",
                                       11,
                                       {10 - 6 + 9, 3, 3, 3, 1},
                                       10},
                             BonusFall{"row3",
                                       "F ...  "
                                       "  ...  "
                                       "......."
                                       "...H..."
                                       "...F..."
                                       "  ...  "
                                       "  ...  ",
                                       11,
                                       {8 - 3 + 6, 3, 4, 3, 2},
                                       0},
                             BonusFall{"row4",
                                       "F ...  "
                                       "  ...  "
                                       "......."
                                       "......."
                                       "...H..."
                                       "  .F.  "
                                       "  ...  ",
                                       11,
                                       {6 - 2 + 6, 3, 5, 3, 3},
                                       0}),
                         [](const auto& fall) { return std::string(fall.param.name); });

TEST_F(FoxCandidates, GoalBonusOnlyInTheGoalColumns)
{
    // The hen on (1, 2) is on row 2 but outside columns 2..4.
    feld = brett("  ...  "
                 "  ...  "
                 "FH....."
                 "......."
                 "......F"
                 "  ...  "
                 "  ...  ");
    jumpStage();
    // The sum stays at 12 although the landing place (2, 2) is in a goal column: the place of the
    // jumped hen decides on the bonus, not the landing.
    EXPECT_EQ(slot(6), (Kandidat{8 - 4 + 8, 0, 2, 2, 2}));
}

TEST_F(FoxCandidates, FollowUpsKeepToTheLines)
{
    // From (3, 2) no diagonal runs, so the hen on (4, 3) adds nothing.
    feld = brett("  ...  "
                 "  ...  "
                 "F......"
                 "...HH.."
                 "...F..."
                 "  ...  "
                 "  ...  ");
    jumpStage();
    EXPECT_EQ(slot(11), (Kandidat{8 - 3 + 6, 3, 4, 3, 2}));
    // The fox's own place (3, 4) has no diagonal either, so the hen on (4, 3) must not give a
    // direct jump in slot 13.
    for (int c = 0; c < 16; ++c) {
        if (c == 11)
            continue;
        EXPECT_EQ(slot(c).wert, 0) << "slot " << c;
    }
}

TEST_F(FoxCandidates, EveryFollowUpIsAddedAndTheCapturedHenNotAgain)
{
    // Up over (3, 5) to (3, 4), then left over (2, 4) and right over (4, 4);
    // back over the captured hen does not count.
    feld = brett("  ...  "
                 "  ...  "
                 "F......"
                 "......."
                 "..H.H.."
                 "  .H.  "
                 "  .F.  ");
    jumpStage();
    // This is 7 + 4 + 4 = 15. Both branches count in full, although the fox can take only one of
    // them after landing.
    EXPECT_EQ(slot(11), (Kandidat{(4 - 0 + 3) + (6 - 3 + 1) + (6 - 3 + 1), 3, 6, 3, 4}));
}

TEST_F(FoxCandidates, NoJumpOffTheLinesOrOntoACorner)
{
    // (3, 2) has no diagonal; from (3, 3) the diagonal over (2, 4) lands on the
    // corner (1, 5), which is no place.
    const Bild ohneSprung[] = {
        "F ...  "
        "  ...  "
        "...F..."
        "....H.."
        "......."
        "  ...  "
        "  ...  ",
        "F ...  "
        "  ...  "
        "...F..."
        "..H...."
        "......."
        "  ...  "
        "  ...  ",
        "F ...  "
        "  ...  "
        "......."
        "...F..."
        "..H...."
        "  ...  "
        "  ...  ",
    };
    // The fox being tested is fox B in each picture, but all 16 slots are compared, so a stray
    // candidate for the parked fox fails as well.
    for (const Bild& bild : ohneSprung) {
        feld = brett(bild);
        jumpStage();
        EXPECT_EQ(werte(), (std::array<int, 16>{}))
            << zeile(bild, 2) << " / " << zeile(bild, 3) << " / " << zeile(bild, 4);
    }

    feld = brett("F ...  "
                 "  ...  "
                 "......F"
                 "......."
                 "..H...."
                 "  ...  "
                 "  ...  ");
    // Potential belongs to empty places wherever the foxes stand, so the fox on (6, 2) need not be
    // near the hen. The result is 1 because other places around the hen do have potential.
    EXPECT_EQ(fuchs.scanpots(0, feld), 1);
    EXPECT_EQ(fuchs.pots()[3][3], 0) << "from (3, 3) over (2, 4) lands on (1, 5)";
    EXPECT_EQ(fuchs.pots()[3][5], 6) << "the other diagonal through (2, 4)";
    // From (1, 3) the jump over (2, 4) runs down to (3, 5), so the 8 for downward jumps applies to
    // diagonals too: 14.
    EXPECT_EQ(fuchs.pots()[1][3], 6 + 8);
}

TEST_F(FoxCandidates, ParkedFoxIsFoxAAndNeverGetsACandidate)
{
    feld = brett("F ...  "
                 "  ...  "
                 "......."
                 "...H..."
                 "..HF..."
                 "  ...  "
                 "  ...  ");
    fuchs.scanfuchs(feld);
    EXPECT_EQ(fuchs.fuchsPos()[0], 0);
    EXPECT_EQ(fuchs.fuchsPos()[1], 0);
    EXPECT_EQ(fuchs.fuchsPos()[2], 3);
    EXPECT_EQ(fuchs.fuchsPos()[3], 4);

    // Checks the slots of the stage run last. Fox B must have at least one value above 0, or an
    // empty stage would pass unnoticed.
    auto nurFuchsB = [&](const char* stufe) {
        for (int c = 0; c < 8; ++c)
            EXPECT_LE(slot(c).wert, 0) << stufe << ", slot " << c;
        int b = 0;
        for (int c = 8; c < 16; ++c)
            b += slot(c).wert > 0;
        EXPECT_GT(b, 0) << stufe;
    };
    jumpStage();
    nurFuchsB("jumps");

    // Without this the jump values would still be in the slots and could satisfy the check for the
    // next stage.
    fuchs.initzugwert();
    ASSERT_EQ(fuchs.scanpots(0, feld), 1);
    EXPECT_FALSE(fuchs.zugDa(0, 0, 0));
    EXPECT_TRUE(fuchs.zugDa(3, 4, 8));
    nurFuchsB("steps towards potential");
    fuchs.scanpots(1, feld);
    EXPECT_FALSE(fuchs.zugDa(0, 0, 0)) << "after spreading";

    fuchs.initzugwert();
    fuchs.zugLeer(0, 0, 0, feld);
    fuchs.zugLeer(3, 4, 8, feld);
    nurFuchsB("plain steps");
}

TEST_F(FoxCandidates, StepTowardsPotentialMayBeWorthNothingAndStillCounts)
{
    // From (3, 1), positional value 9, onto (3, 0), value 2, with potential 4.
    feld = brett(fuchsAufDreiEins);
    KolTestAccess::pots(fuchs) = {};
    KolTestAccess::pots(fuchs)[3][0] = 4;
    fuchs.initzugwert();
    // The result says that a step towards potential exists, not that it is worth taking: 2 - 9 + 4
    // = -3, and zugAuswahl passes over values not above 0.
    EXPECT_TRUE(fuchs.zugDa(3, 1, 8));
    EXPECT_EQ(slot(11), (Kandidat{-3, 3, 1, 3, 0}));
}

// Because of this behaviour the slots have to be cleared before a stage, or candidates of an
// earlier one would remain eligible. The filler 77 makes untouched slots recognisable.
TEST_F(FoxCandidates, StepsWriteOnlyTheirOwnDirections)
{
    // Slots of directions without a step keep what they held.
    KolTestAccess::zugwert(fuchs).fill(77);
    KolTestAccess::pots(fuchs) = {};
    KolTestAccess::pots(fuchs)[3][1] = 5;
    EXPECT_TRUE(fuchs.zugDa(2, 2, 0));
    EXPECT_EQ(slot(5), (Kandidat{9 - 8 + 5, 2, 2, 3, 1}));
    EXPECT_EQ(slot(0).wert, 77);
    // The place (3, 2) is empty, but without potential it is no target for zugDa.
    EXPECT_EQ(slot(6).wert, 77);

    KolTestAccess::pots(fuchs) = {};
    EXPECT_FALSE(fuchs.zugDa(2, 2, 0));

    // Filled again because zugDa has written slot 5 above.
    KolTestAccess::zugwert(fuchs).fill(77);
    fuchs.zugLeer(2, 2, 0, feld);
    EXPECT_EQ(slot(0).wert, 77) << "(1, 1) is no empty place";
    EXPECT_EQ(slot(2).wert, 77) << "(1, 3) holds a hen";
    EXPECT_EQ(slot(1).wert, 6);
}

TEST_F(FoxCandidates, PlainStepValuesRangeFromThreeToSeventeen)
{
    feld = brett(fuchsAufDreiEins);
    fuchs.initzugwert();
    fuchs.zugLeer(3, 1, 8, feld);
    // Going from the value 9 to the value 2 gives 2 - 9 + 10 = 3, still above 0, as zugAuswahl
    // requires of a candidate.
    EXPECT_EQ(slot(11), (Kandidat{3, 3, 1, 3, 0}));

    feld = brett("F .F.  "
                 "  ...  "
                 "......."
                 "......."
                 "......."
                 "  ...  "
                 "  ...  ");
    fuchs.initzugwert();
    fuchs.zugLeer(3, 0, 8, feld);
    // The same step backwards gives 9 - 2 + 10 = 17.
    EXPECT_EQ(slot(12), (Kandidat{17, 3, 0, 3, 1}));
}

TEST_F(FoxCandidates, ScanfuchsKeepsAMissingFoxsEntries)
{
    // The 9s stand for an earlier scan. The single fox fills the first pair, so it counts as fox
    // A, and the remaining three entries stay as they were.
    KolTestAccess::fuchsPos(fuchs) = {9, 9, 9, 9, 9};
    feld = brett("  ...  "
                 "  .F.  "
                 "......."
                 "......."
                 "......."
                 "  ...  "
                 "  ...  ");
    fuchs.scanfuchs(feld);
    EXPECT_EQ(fuchs.fuchsPos(), (std::array<std::int16_t, 5>{3, 1, 9, 9, 9}));
}

TEST_F(FoxCandidates, JumpValuesWrapInSixteenBits)
{
    // Positional values far out of the tables' range make the sum wrap.
    feld = brett("F ...  "
                 "  ...  "
                 "......."
                 "...H..."
                 "...F..."
                 "  ...  "
                 "  ...  ");
    tafeln.beuteWert[3][3] = 32767;
    tafeln.fuchsWert[3][4] = -1;
    // The plain sum is 32774, which becomes 32774 - 65536 = -32762 in 16 bits. A wider result type
    // or clamping would change this value.
    EXPECT_EQ(fuchs.issprung(3, 4, 0, -1, feld), s16(32767 + 1 + 6));
}

} // namespace
} // namespace kolvara::test
