// The computer fox's choice: the chooser with its learning credits and its
// random pick among equals, and the three stages of a fox turn.
#include "game/tests/recorder.h"

#include <cmath>
#include <filesystem>

namespace kolvara::test {
namespace {

constexpr int P(int x, int y) { return 7 * y + x; }
std::int16_t s16(int v) { return static_cast<std::int16_t>(v); }

// 15-byte learning records of a key and its two credits.
void lernsatz(std::vector<std::uint8_t>& datei, const Schluessel& k, std::int16_t wertF, std::int16_t wertH)
{
    datei.insert(datei.end(), k.begin(), k.end());
    le16(datei, wertF);
    le16(datei, wertH);
}

class FoxChoice : public MitKol {
protected:
    void SetUp() override
    {
        MitKol::SetUp();
        kol.init();
    }

    void setzeSlot(int c, int wert, int vx, int vy, int nx, int ny)
    {
        auto& z = kol.zugwert;
        z[5 * c] = s16(wert);
        z[5 * c + 1] = s16(vx);
        z[5 * c + 2] = s16(vy);
        z[5 * c + 3] = s16(nx);
        z[5 * c + 4] = s16(ny);
    }

    // The move fields as a pair of places.
    std::pair<int, int> zugFelder() const { return {P(kol.vonX, kol.vonY), P(kol.nachX, kol.nachY)}; }

    // The board after a fox move (jumped hen removed), as the trial board shows it.
    Brett nach(int von, int nach_) const
    {
        Brett b = kol.ps;
        b[nach_ % 7][nach_ / 7] = b[von % 7][von / 7];
        b[von % 7][von / 7] = codeLeer;
        if (std::abs(nach_ % 7 - von % 7) == 2 || std::abs(nach_ / 7 - von / 7) == 2)
            b[(von % 7 + nach_ % 7) / 2][(von / 7 + nach_ / 7) / 2] = codeLeer;
        return b;
    }
};

// ---- zugAuswahl --------------------------------------------------------

struct AuswahlFall {
    const char* name;
    std::array<int, 16> werte;
    std::vector<double> zufall;
    int gewaehlt; // slot, or -1 for no choice
    int ziehungen;
};

void PrintTo(const AuswahlFall& f, std::ostream* os) { *os << f.name; }

class Chooser : public FoxChoice, public ::testing::WithParamInterface<AuswahlFall> {};

TEST_P(Chooser, TakesTheBestAndDrawsOnlyAmongEquals)
{
    const AuswahlFall& f = GetParam();
    for (int c = 0; c < 16; ++c)
        setzeSlot(c, f.werte[c], c, 20 + c, 40 + c, 60 + c);
    kol.vonX = kol.vonY = kol.nachX = kol.nachY = 99;
    random.values.assign(f.zufall.begin(), f.zufall.end());

    EXPECT_EQ(kol.zugAuswahl(true), f.gewaehlt >= 0);
    if (f.gewaehlt >= 0) {
        EXPECT_EQ(kol.vonX, f.gewaehlt);
        EXPECT_EQ(kol.vonY, 20 + f.gewaehlt);
        EXPECT_EQ(kol.nachX, 40 + f.gewaehlt);
        EXPECT_EQ(kol.nachY, 60 + f.gewaehlt);
    } else {
        EXPECT_EQ(kol.vonX, 99) << "the move fields stay as they were";
        EXPECT_EQ(kol.vonY, 99);
        EXPECT_EQ(kol.nachX, 99);
        EXPECT_EQ(kol.nachY, 99);
    }
    EXPECT_EQ(random.draws, f.ziehungen);
}

const double fastEins = std::nextafter(1.0, 0.0);

INSTANTIATE_TEST_SUITE_P(
    Cases, Chooser,
    ::testing::Values(
        AuswahlFall{"singleBest", {3, 0, 9, 0, 0, 0, 0, 0, 0, 8, 0, 0, 0, 0, 0, 2}, {0.7}, 2, 0},
        AuswahlFall{"tieFirst", {0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 0, 0, 1, 0}, {0.0}, 1, 1},
        AuswahlFall{"tieSecond", {0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 0, 0, 1, 0}, {0.5}, 11, 1},
        AuswahlFall{"tieLargestU", {0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 0, 0, 1, 0}, {fastEins}, 11, 1},
        AuswahlFall{"threeWaySecond", {6, 0, 0, 6, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 6}, {0.4}, 3, 1},
        AuswahlFall{"threeWayLast", {6, 0, 0, 6, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 6}, {fastEins}, 15, 1},
        AuswahlFall{"tieBelowTheBestIsNoTie", {5, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7}, {0.0}, 15, 0},
        AuswahlFall{"nothingAboveZero", {0, -4, 0, 0, 0, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0.0}, -1, 0},
        AuswahlFall{"negativesNeverCount", {-2, -2, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}, {0.0}, 8, 0}),
    [](const auto& fall) { return std::string(fall.param.name); });

// In a real turn each candidate valued above 0 is tried on the live board and
// its learning credit for the foxes added.
struct KreditFall {
    const char* name;
    std::int16_t staerke;
    std::array<int, 4> werte;      // slots 1, 5, 9, 14
    std::array<int, 4> kredite;    // wertF of the trial position in "KV3.DAT"
    bool slot1Wiederholung;        // slot 1's position is among the last six recorded
    std::vector<double> zufall;
    int gewaehlt;
    std::array<int, 4> danach;     // the values after the choice
    int ziehungen;
};

void PrintTo(const KreditFall& f, std::ostream* os) { *os << f.name; }

class ChooserWithLearning : public FoxChoice, public ::testing::WithParamInterface<KreditFall> {};

TEST_P(ChooserWithLearning, AddsTheCreditAndKeepsEveryValuedCandidateEligible)
{
    const KreditFall& f = GetParam();
    kol.Staerke = f.staerke;
    const int slots[4] = {1, 5, 9, 14};
    const std::pair<int, int> zuege[4] = {{P(2, 2), P(1, 2)}, {P(2, 2), P(3, 1)}, {P(4, 2), P(3, 2)}, {P(4, 2), P(5, 2)}};

    std::vector<std::uint8_t> datei;
    for (int j = 0; j < 4; ++j)
        if (f.kredite[j] != 0)
            lernsatz(datei, schluessel(nach(zuege[j].first, zuege[j].second)), s16(f.kredite[j]), s16(-f.kredite[j]));
    schreibeDatei("KV3.DAT", datei);
    if (f.slot1Wiederholung) {
        kol.zugnummer = 6;
        kol.sits[0].pos = schluessel(nach(zuege[0].first, zuege[0].second));
    }

    kol.initzugwert();
    for (int j = 0; j < 4; ++j)
        setzeSlot(slots[j], f.werte[j], zuege[j].first % 7, zuege[j].first / 7, zuege[j].second % 7,
                  zuege[j].second / 7);
    random.values.assign(f.zufall.begin(), f.zufall.end());
    const Brett vorher = kol.ps;

    ASSERT_TRUE(kol.zugAuswahl(false));
    EXPECT_EQ(zugFelder(), zuege[f.gewaehlt]);
    for (int j = 0; j < 4; ++j)
        EXPECT_EQ(kol.zugwert[5 * slots[j]], f.danach[j]) << "slot " << slots[j];
    EXPECT_EQ(random.draws, f.ziehungen);
    EXPECT_EQ(kol.ps, vorher) << "the live board is untouched";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChooserWithLearning,
    ::testing::Values(
        KreditFall{"creditLiftsASmallerValue", 2, {7, 5, 0, 0}, {0, 3, 0, 0}, false, {}, 1, {7, 8, 0, 0}, 0},
        KreditFall{"unvaluedNeverAskedNorChosen", 2, {0, 0, 2, -3}, {5000, 5000, 0, 5000}, false, {}, 2, {0, 0, 2, -3}, 0},
        KreditFall{"lowCreditKeepsOne", 2, {2, 0, 0, 0}, {-1000, 0, 0, 0}, false, {}, 0, {1, 0, 0, 0}, 0},
        KreditFall{"sumIsClampedNotWrapped", 2, {30000, 100, 0, 0}, {30000, 0, 0, 0}, false, {}, 0, {32767, 100, 0, 0}, 0},
        KreditFall{"creditMakesATie", 2, {5, 7, 0, 0}, {2, 0, 0, 0}, false, {0.5}, 1, {7, 7, 0, 0}, 1},
        KreditFall{"recentPositionAtStrengthOne", 0, {20, 0, 0, 2}, {0, 0, 0, 0}, true, {}, 3, {1, 0, 0, 2}, 0}),
    [](const auto& fall) { return std::string(fall.param.name); });

// ---- berechneFuchs -----------------------------------------------------

using FoxTurn = FoxChoice;

TEST_F(FoxTurn, JumpChainOfTheFoxThatJumpedFirst)
{
    // Fox B on (3, 6) jumps (3, 5) and then (4, 4); fox A's own jump over
    // (1, 4) is worth less and is not made afterwards either.
    aufstellen(kol, {P(0, 4), P(3, 6)}, {P(3, 5), P(4, 4), P(1, 4)});
    kol.berechneFuchs(false, kol.ps);

    EXPECT_EQ(kol.figurPlatz[1], P(5, 4));
    EXPECT_EQ(kol.figurPlatz[0], P(0, 4));
    EXPECT_EQ(kol.figurPlatz[2], 0);
    EXPECT_EQ(kol.figurPlatz[3], 0);
    EXPECT_EQ(kol.figurPlatz[4], P(1, 4));
    EXPECT_FALSE(kol.figurSichtbar[2]);
    EXPECT_FALSE(kol.figurSichtbar[3]);
    EXPECT_EQ(kol.ps[5][4], codeFuchs);
    EXPECT_EQ(kol.ps[3][6], codeLeer);
    EXPECT_EQ(kol.ps[3][4], codeLeer);
    EXPECT_EQ(kol.ps[3][5], codeLeer);
    EXPECT_EQ(kol.ps[4][4], codeLeer);
    EXPECT_EQ(zugFelder(), std::make_pair(P(3, 4), P(5, 4))) << "the last jump of the chain";
    EXPECT_FALSE(kol.sprungAktiv);

    // Each jump glides on its own and hides the label after it.
    EXPECT_EQ(screen.figur[1].glideSteps, 200);
    EXPECT_EQ(screen.log, (std::vector<std::string>{"label+ f_zug", "hide 2", "label- f_zug", "hide 3", "label- f_zug"}));
    EXPECT_EQ(random.draws, 0);
}

TEST_F(FoxTurn, NoMoveInAnyStageLeavesTheLabelShown)
{
    // The parked fox cannot move; the other is boxed in, although (2, 1)
    // holds jump potential.
    aufstellen(kol, {0, P(3, 0)}, {P(2, 0), P(4, 0), P(3, 1), P(3, 2)});
    const Brett vorher = kol.ps;
    const auto plaetze = kol.figurPlatz;
    kol.vonX = 4;
    kol.vonY = 6;
    kol.nachX = kol.nachY = 5;

    kol.berechneFuchs(false, kol.ps);
    EXPECT_EQ(kol.nachX, 0);
    EXPECT_EQ(kol.nachY, 0);
    EXPECT_EQ(kol.vonX, 4);
    EXPECT_EQ(kol.vonY, 6);
    EXPECT_EQ(kol.ps, vorher);
    EXPECT_EQ(kol.figurPlatz, plaetze);
    EXPECT_TRUE(screen.labelVisible(Label::f_zug));
    EXPECT_EQ(random.draws, 0);
}

TEST_F(FoxTurn, SimulationChangesOnlyTheWorkingBoardAndAsksNoMemory)
{
    kol.Staerke = 2;
    aufstellen(kol, {P(0, 4), P(3, 6)}, {P(3, 5), P(4, 4), P(1, 4)});
    kol.zugnummer = 1;
    kol.sits[0].pos = schluessel(nach(P(3, 6), P(3, 4)));
    const Brett vorher = kol.ps;
    const auto plaetze = kol.figurPlatz;
    kol.psTopsfig();

    kol.berechneFuchs(true, kol.psfig);
    Brett erwartet = nach(P(3, 6), P(3, 4));
    erwartet[3][4] = codeLeer;
    erwartet[4][4] = codeLeer;
    erwartet[5][4] = codeFuchs;
    EXPECT_EQ(kol.psfig, erwartet);
    EXPECT_EQ(kol.ps, vorher);
    EXPECT_EQ(kol.figurPlatz, plaetze);
    EXPECT_EQ(kol.zugnummer, 1);
    EXPECT_EQ(kol.sits[1].pos, Schluessel{});
    EXPECT_TRUE(screen.log.empty());
    EXPECT_FALSE(std::filesystem::exists("KV3.DAT")) << "no lookup opened the learning file";
}

class StageTwoTie : public FoxChoice, public ::testing::WithParamInterface<std::pair<double, int>> {};

TEST_P(StageTwoTie, StepTowardsThePotentialDrawsBetweenTheFoxes)
{
    // After the hen from (3, 3) has stepped to (3, 2) both foxes reach (3, 1)
    // with 19.
    kol.ps[3][3] = codeLeer;
    kol.ps[3][2] = codeHenne;
    kol.figurPlatz[5] = P(3, 2); // hen 5 stood on (3, 3)
    random.values = {GetParam().first};

    kol.berechneFuchs(false, kol.ps);
    const int fuchs = GetParam().second;
    EXPECT_EQ(kol.figurPlatz[fuchs], P(3, 1));
    EXPECT_EQ(kol.figurPlatz[1 - fuchs], fuchs == 0 ? P(4, 2) : P(2, 2));
    EXPECT_EQ(random.draws, 1);
    EXPECT_FALSE(screen.labelVisible(Label::f_zug));
}

INSTANTIATE_TEST_SUITE_P(Draw, StageTwoTie, ::testing::Values(std::make_pair(0.0, 0), std::make_pair(0.5, 1)));

TEST_F(FoxTurn, StageTwoCandidatesWorthNothingDoNotSpreadThePotential)
{
    // The only step towards potential, (2, 4) to (2, 5), is worth 1 - 5 + 4 = 0.
    // The passes repeat it without spreading; the plain steps to (2, 3) and
    // (3, 3) then tie at 11. Spreading would have offered (3, 3) alone at 13.
    for (const auto& [u, ziel] : {std::make_pair(0.0, P(2, 3)), std::make_pair(0.5, P(3, 3))}) {
        aufstellen(kol, {0, P(2, 4)}, {P(3, 5), P(3, 6), P(4, 6)});
        random.values = {u};
        random.draws = 0;
        kol.berechneFuchs(false, kol.ps);
        EXPECT_EQ(kol.figurPlatz[1], ziel) << "u = " << u;
        EXPECT_EQ(random.draws, 1);
    }
}

TEST_F(FoxTurn, MoveFoundInTheSixthPass)
{
    // The potential beside the hen on (3, 0) needs five spreads to reach (3, 5).
    aufstellen(kol, {0, P(3, 6)}, {P(3, 0)});
    kol.berechneFuchs(false, kol.ps);
    EXPECT_EQ(kol.figurPlatz[1], P(3, 5));
    EXPECT_EQ(random.draws, 0) << "a single candidate of the potential stage, not a tie of plain steps";
}

TEST_F(FoxTurn, PotentialOutOfReachFallsBackToAnyStep)
{
    // Full rows 3 and 4 keep the potential of the top away from the fox below.
    std::vector<int> hennen = {P(3, 0)};
    for (int y : {3, 4})
        for (int x = 0; x < 7; ++x)
            hennen.push_back(P(x, y));
    aufstellen(kol, {0, P(3, 6)}, hennen);
    ASSERT_EQ(kol.scanpots(0, kol.ps), 1);
    random.values = {0.5}; // the second of (2, 6), (3, 5), (4, 6), all worth 12

    kol.berechneFuchs(false, kol.ps);
    EXPECT_EQ(kol.figurPlatz[1], P(3, 5));
    EXPECT_EQ(random.draws, 1);
}

} // namespace
} // namespace kolvara::test
