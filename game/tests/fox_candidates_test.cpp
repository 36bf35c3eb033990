// The fox's candidate moves: jumps, jump potential and its spreading, steps
// towards potential and plain steps.
#include "game/tests/recorder.h"

#include <tuple>

namespace kolvara::test {
namespace {

constexpr int P(int x, int y) { return 7 * y + x; }
std::int16_t s16(int v) { return static_cast<std::int16_t>(v); }

// One candidate slot: value, from, to.
struct Kandidat {
    int wert, vx, vy, nx, ny;
    bool operator==(const Kandidat&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Kandidat& k)
{
    return os << "{" << k.wert << ", (" << k.vx << "," << k.vy << ") -> (" << k.nx << "," << k.ny << ")}";
}

class FoxCandidates : public MitKol {
protected:
    void SetUp() override
    {
        MitKol::SetUp();
        kol.init();
    }

    Kandidat slot(int c) const
    {
        const auto& z = kol.zugwert;
        return {z[5 * c], z[5 * c + 1], z[5 * c + 2], z[5 * c + 3], z[5 * c + 4]};
    }

    // The values of all 16 slots.
    std::array<int, 16> werte() const
    {
        std::array<int, 16> w{};
        for (int c = 0; c < 16; ++c)
            w[c] = kol.zugwert[5 * c];
        return w;
    }

    void jumpStage()
    {
        kol.scanfuchs(kol.ps);
        kol.initzugwert();
        kol.scan(kol.fuchsPos[0], kol.fuchsPos[1], kol.ps, 0);
        kol.scan(kol.fuchsPos[2], kol.fuchsPos[3], kol.ps, 8);
    }

    // Places with a potential above 0, as (x, y, potential).
    std::vector<std::tuple<int, int, int>> potential() const
    {
        std::vector<std::tuple<int, int, int>> p;
        for (int x = 0; x < 8; ++x)
            for (int y = 0; y < 8; ++y)
                if (kol.pots[x][y] != 0)
                    p.emplace_back(x, y, kol.pots[x][y]);
        return p;
    }

    // The start position after the hen from (3, 3) has stepped to (3, 2).
    void henneAufDreiZwei()
    {
        kol.ps[3][3] = codeLeer;
        kol.ps[3][2] = codeHenne;
    }
};

TEST_F(FoxCandidates, StartPositionOffersOnlyThePlainSteps)
{
    kol.scanfuchs(kol.ps);
    EXPECT_EQ(kol.fuchsPos[0], 2);
    EXPECT_EQ(kol.fuchsPos[1], 2);
    EXPECT_EQ(kol.fuchsPos[2], 4);
    EXPECT_EQ(kol.fuchsPos[3], 2);

    jumpStage();
    EXPECT_EQ(werte(), (std::array<int, 16>{})) << "no fox can jump";
    EXPECT_EQ(kol.scanpots(0, kol.ps), 0);
    EXPECT_TRUE(potential().empty());

    kol.initzugwert();
    kol.zugLeer(2, 2, 0, kol.ps);
    kol.zugLeer(4, 2, 8, kol.ps);
    const std::map<int, Kandidat> erwartet = {
        {1, {6, 2, 2, 1, 2}},  {3, {6, 2, 2, 2, 1}},  {5, {11, 2, 2, 3, 1}},  {6, {8, 2, 2, 3, 2}},
        {8, {11, 4, 2, 3, 1}}, {9, {8, 4, 2, 3, 2}}, {11, {6, 4, 2, 4, 1}}, {14, {6, 4, 2, 5, 2}},
    };
    for (int c = 0; c < 16; ++c) {
        if (auto it = erwartet.find(c); it != erwartet.end())
            EXPECT_EQ(slot(c), it->second) << "slot " << c;
        else
            EXPECT_EQ(slot(c).wert, 0) << "slot " << c;
    }
    EXPECT_EQ(kol.zugwert[80], 0);
}

TEST_F(FoxCandidates, PotentialAfterTheFirstHenStepAndItsSpread)
{
    henneAufDreiZwei();
    jumpStage();
    EXPECT_EQ(werte(), (std::array<int, 16>{})) << "every landing place behind a hen is taken";

    // 18 above the hen (the jump runs downwards), 10 below it.
    EXPECT_EQ(kol.scanpots(0, kol.ps), 1);
    EXPECT_EQ(potential(), (std::vector<std::tuple<int, int, int>>{{3, 1, 18}, {3, 3, 10}}));

    kol.initzugwert();
    EXPECT_TRUE(kol.zugDa(2, 2, 0));
    EXPECT_TRUE(kol.zugDa(4, 2, 8));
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
    EXPECT_EQ(kol.scanpots(1, kol.ps), 1);
    EXPECT_EQ(potential(),
              (std::vector<std::tuple<int, int, int>>{{2, 0, 18}, {2, 1, 18}, {3, 0, 18}, {4, 0, 18}, {4, 1, 18}}));
}

TEST_F(FoxCandidates, SpreadWithoutAnEmptyNeighbourLeavesNothing)
{
    henneAufDreiZwei();
    kol.pots = {};
    kol.pots[3][3] = 10;
    EXPECT_EQ(kol.scanpots(1, kol.ps), 0);
    EXPECT_TRUE(potential().empty());
}

TEST_F(FoxCandidates, PotentialAddsUpEveryJumpFromAPlace)
{
    // From the empty (3, 2) a fox could jump left, right and down.
    aufstellen(kol, {P(0, 0), P(6, 4)}, {P(2, 2), P(4, 2), P(3, 3)});
    EXPECT_EQ(kol.scanpots(0, kol.ps), 1);
    EXPECT_EQ(kol.pots[3][2], 10 + 10 + 8 + 8);
}

TEST_F(FoxCandidates, JumpWithFollowUpAndGoalBonus)
{
    aufstellen(kol, {P(0, 2), P(4, 2)}, {P(3, 1), P(3, 0)});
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
    int henneY;
    int bonus;
};

class GoalBonus : public FoxCandidates, public ::testing::WithParamInterface<BonusFall> {};

TEST_P(GoalBonus, GrowsTowardsTheTopRow)
{
    // A fox below a lone hen in column 3 jumps it upwards.
    const int y = GetParam().henneY;
    aufstellen(kol, {P(0, 0), P(3, y + 1)}, {P(3, y)});
    jumpStage();
    const int grund = kol.beuteWert[3][y] - kol.fuchsWert[3][y + 1] + kol.fuchsWert[3][y - 1];
    EXPECT_EQ(slot(11), (Kandidat{grund + GetParam().bonus, 3, y + 1, 3, y - 1}));
}

INSTANTIATE_TEST_SUITE_P(Rows, GoalBonus,
                         ::testing::Values(BonusFall{1, 40}, BonusFall{2, 10}, BonusFall{3, 0}, BonusFall{4, 0}));

TEST_F(FoxCandidates, GoalBonusOnlyInTheGoalColumns)
{
    // The hen on (1, 2) is on row 2 but outside columns 2..4.
    aufstellen(kol, {P(0, 2), P(6, 4)}, {P(1, 2)});
    jumpStage();
    EXPECT_EQ(slot(6), (Kandidat{8 - 4 + 8, 0, 2, 2, 2}));
}

TEST_F(FoxCandidates, FollowUpsKeepToTheLines)
{
    // From (3, 2) no diagonal runs, so the hen on (4, 3) adds nothing.
    aufstellen(kol, {P(0, 2), P(3, 4)}, {P(3, 3), P(4, 3)});
    jumpStage();
    EXPECT_EQ(slot(11), (Kandidat{8 - 3 + 6, 3, 4, 3, 2}));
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
    aufstellen(kol, {P(0, 2), P(3, 6)}, {P(3, 5), P(2, 4), P(4, 4)});
    jumpStage();
    EXPECT_EQ(slot(11), (Kandidat{(4 - 0 + 3) + (6 - 3 + 1) + (6 - 3 + 1), 3, 6, 3, 4}));
}

TEST_F(FoxCandidates, NoJumpOffTheLinesOrOntoACorner)
{
    // (3, 2) has no diagonal; from (3, 3) the diagonal over (2, 4) lands on the
    // corner (1, 5), which is no place.
    struct Fall {
        int fuchs, henne;
    };
    for (const Fall f : {Fall{P(3, 2), P(4, 3)}, Fall{P(3, 2), P(2, 3)}, Fall{P(3, 3), P(2, 4)}}) {
        aufstellen(kol, {P(0, 0), f.fuchs}, {f.henne});
        jumpStage();
        EXPECT_EQ(werte(), (std::array<int, 16>{})) << "fox " << f.fuchs << ", hen " << f.henne;
    }

    aufstellen(kol, {P(0, 0), P(6, 2)}, {P(2, 4)});
    EXPECT_EQ(kol.scanpots(0, kol.ps), 1);
    EXPECT_EQ(kol.pots[3][3], 0) << "from (3, 3) over (2, 4) lands on (1, 5)";
    EXPECT_EQ(kol.pots[3][5], 6) << "the other diagonal through (2, 4)";
    EXPECT_EQ(kol.pots[1][3], 6 + 8);
}

TEST_F(FoxCandidates, ParkedFoxIsFoxAAndNeverGetsACandidate)
{
    aufstellen(kol, {P(3, 4), 0}, {P(3, 3), P(2, 4)});
    kol.scanfuchs(kol.ps);
    EXPECT_EQ(kol.fuchsPos[0], 0);
    EXPECT_EQ(kol.fuchsPos[1], 0);
    EXPECT_EQ(kol.fuchsPos[2], 3);
    EXPECT_EQ(kol.fuchsPos[3], 4);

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

    kol.initzugwert();
    ASSERT_EQ(kol.scanpots(0, kol.ps), 1);
    EXPECT_FALSE(kol.zugDa(0, 0, 0));
    EXPECT_TRUE(kol.zugDa(3, 4, 8));
    nurFuchsB("steps towards potential");
    kol.scanpots(1, kol.ps);
    EXPECT_FALSE(kol.zugDa(0, 0, 0)) << "after spreading";

    kol.initzugwert();
    kol.zugLeer(0, 0, 0, kol.ps);
    kol.zugLeer(3, 4, 8, kol.ps);
    nurFuchsB("plain steps");
}

TEST_F(FoxCandidates, StepTowardsPotentialMayBeWorthNothingAndStillCounts)
{
    // From (3, 1), positional value 9, onto (3, 0), value 2, with potential 4.
    aufstellen(kol, {P(0, 0), P(3, 1)}, {});
    kol.pots = {};
    kol.pots[3][0] = 4;
    kol.initzugwert();
    EXPECT_TRUE(kol.zugDa(3, 1, 8));
    EXPECT_EQ(slot(11), (Kandidat{-3, 3, 1, 3, 0}));
}

TEST_F(FoxCandidates, StepsWriteOnlyTheirOwnDirections)
{
    // Slots of directions without a step keep what they held.
    kol.zugwert.fill(77);
    kol.pots = {};
    kol.pots[3][1] = 5;
    EXPECT_TRUE(kol.zugDa(2, 2, 0));
    EXPECT_EQ(slot(5), (Kandidat{9 - 8 + 5, 2, 2, 3, 1}));
    EXPECT_EQ(slot(0).wert, 77);
    EXPECT_EQ(slot(6).wert, 77);

    kol.pots = {};
    EXPECT_FALSE(kol.zugDa(2, 2, 0));

    kol.zugwert.fill(77);
    kol.zugLeer(2, 2, 0, kol.ps);
    EXPECT_EQ(slot(0).wert, 77) << "(1, 1) is no empty place";
    EXPECT_EQ(slot(2).wert, 77) << "(1, 3) holds a hen";
    EXPECT_EQ(slot(1).wert, 6);
}

TEST_F(FoxCandidates, PlainStepValuesRangeFromThreeToSeventeen)
{
    aufstellen(kol, {P(0, 0), P(3, 1)}, {});
    kol.initzugwert();
    kol.zugLeer(3, 1, 8, kol.ps);
    EXPECT_EQ(slot(11), (Kandidat{3, 3, 1, 3, 0}));

    aufstellen(kol, {P(0, 0), P(3, 0)}, {});
    kol.initzugwert();
    kol.zugLeer(3, 0, 8, kol.ps);
    EXPECT_EQ(slot(12), (Kandidat{17, 3, 0, 3, 1}));
}

TEST_F(FoxCandidates, ScanfuchsKeepsAMissingFoxsEntries)
{
    kol.fuchsPos = {9, 9, 9, 9, 9};
    aufstellen(kol, {P(3, 1)}, {});
    kol.scanfuchs(kol.ps);
    EXPECT_EQ(kol.fuchsPos, (std::array<std::int16_t, 5>{3, 1, 9, 9, 9}));
}

TEST_F(FoxCandidates, JumpValuesWrapInSixteenBits)
{
    // Positional values far out of the tables' range make the sum wrap.
    aufstellen(kol, {P(0, 0), P(3, 4)}, {P(3, 3)});
    kol.beuteWert[3][3] = 32767;
    kol.fuchsWert[3][4] = -1;
    EXPECT_EQ(kol.issprung(3, 4, 0, -1, kol.ps), s16(32767 + 1 + 6));
}

} // namespace
} // namespace kolvara::test
