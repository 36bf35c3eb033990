// The computer fox's choice: the chooser with its learning credits and its
// random pick among equals, and the three stages of a fox turn.
#include "game/tests/recorder.h"

#include <cmath>
#include <filesystem>

#include "game/fox.h"

namespace kolvara::test {
namespace {

std::int16_t s16(int v)
{
    return static_cast<std::int16_t>(v);
}

// 15-byte learning records of a key and its two credits.
void lernsatz(std::vector<std::uint8_t>& datei, const Schluessel& k, std::int16_t wertF, std::int16_t wertH)
{
    datei.insert(datei.end(), k.begin(), k.end());
    le16(datei, wertF);
    le16(datei, wertH);
}

class FoxChoice : public MitSpielern {
protected:
    Brett feld = brett(startBild);
};

void setzeSlot(Fuchsspieler& fuchs, int c, int wert, const Zug& z)
{
    auto& zw = KolTestAccess::zugwert(fuchs);
    zw[5 * c] = s16(wert);
    zw[5 * c + 1] = z.vonX;
    zw[5 * c + 2] = z.vonY;
    zw[5 * c + 3] = z.nachX;
    zw[5 * c + 4] = z.nachY;
}

// ---- zugAuswahl --------------------------------------------------------

struct AuswahlFall {
    const char* name;
    std::array<int, 16> werte;
    std::vector<double> zufall;
    int gewaehlt; // slot, or -1 for no choice
    int ziehungen;
};

void PrintTo(const AuswahlFall& f, std::ostream* os)
{
    *os << f.name;
}

class Chooser : public FoxChoice, public ::testing::WithParamInterface<AuswahlFall> {};

TEST_P(Chooser, TakesTheBestAndDrawsOnlyAmongEquals)
{
    const AuswahlFall& f = GetParam();
    for (int c = 0; c < 16; ++c)
        setzeSlot(fuchs, c, f.werte[c], Zug{s16(c), s16(20 + c), s16(40 + c), s16(60 + c)});
    random.values.assign(f.zufall.begin(), f.zufall.end());

    const std::optional<Zug> zug = fuchs.zugAuswahl(true, feld);
    EXPECT_EQ(zug.has_value(), f.gewaehlt >= 0);
    if (f.gewaehlt >= 0 && zug) {
        const int g = f.gewaehlt;
        EXPECT_EQ(*zug, (Zug{s16(g), s16(20 + g), s16(40 + g), s16(60 + g)}));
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

// In a real turn each candidate valued above 0 is tried on the board and the
// learning credit for the foxes of that trial position added.
struct KreditFall {
    const char* name;
    std::int16_t staerke;
    std::array<int, 4> werte;   // slots 1, 5, 9, 14
    std::array<int, 4> kredite; // wertF of the trial position in "KV3.DAT"
    bool slot1Wiederholung;     // slot 1's position is among the last six recorded
    std::vector<double> zufall;
    int gewaehlt;
    std::array<int, 4> danach; // the values after the choice
    int ziehungen;
};

void PrintTo(const KreditFall& f, std::ostream* os)
{
    *os << f.name;
}

// Four steps from the start position, in slots 1, 5, 9 and 14, and the
// positions they lead to.
struct Versuch {
    int slot;
    Zug zug;
    Bild danach;
};
const Versuch versuche[4] = {
    {1,
     {2, 2, 1, 2},
     "  ...  "
     "  ...  "
     ".F..F.."
     "HHHHHHH"
     "HHHHHHH"
     "  HHH  "
     "  HHH  "},
    {5,
     {2, 2, 3, 1},
     "  ...  "
     "  .F.  "
     "....F.."
     "HHHHHHH"
     "HHHHHHH"
     "  HHH  "
     "  HHH  "},
    {9,
     {4, 2, 3, 2},
     "  ...  "
     "  ...  "
     "..FF..."
     "HHHHHHH"
     "HHHHHHH"
     "  HHH  "
     "  HHH  "},
    {14,
     {4, 2, 5, 2},
     "  ...  "
     "  ...  "
     "..F..F."
     "HHHHHHH"
     "HHHHHHH"
     "  HHH  "
     "  HHH  "},
};

class ChooserWithLearning : public SpielerMitLernen, public ::testing::WithParamInterface<KreditFall> {};

TEST_P(ChooserWithLearning, AddsTheCreditAndKeepsEveryValuedCandidateEligible)
{
    const KreditFall& f = GetParam();
    intern::init(kol);
    intern::Staerke(kol) = f.staerke;

    std::vector<std::uint8_t> datei;
    for (int j = 0; j < 4; ++j)
        if (f.kredite[j] != 0)
            lernsatz(datei, schluessel(brett(versuche[j].danach)), s16(f.kredite[j]), s16(-f.kredite[j]));
    schreibeDatei("KV3.DAT", datei);
    if (f.slot1Wiederholung) {
        intern::zugnummer(kol) = 6;
        intern::sits(kol)[0].pos = schluessel(brett(versuche[0].danach));
    }

    fuchs.initzugwert();
    for (int j = 0; j < 4; ++j)
        setzeSlot(fuchs, versuche[j].slot, f.werte[j], versuche[j].zug);
    random.values.assign(f.zufall.begin(), f.zufall.end());
    const Brett feld = brett(startBild);

    const std::optional<Zug> zug = fuchs.zugAuswahl(false, feld);
    ASSERT_TRUE(zug.has_value());
    EXPECT_EQ(*zug, versuche[f.gewaehlt].zug);
    for (int j = 0; j < 4; ++j)
        EXPECT_EQ(fuchs.zugwert()[5 * versuche[j].slot], f.danach[j]) << "slot " << versuche[j].slot;
    EXPECT_EQ(random.draws, f.ziehungen);
    EXPECT_EQ(feld, brett(startBild)) << "the board is untouched";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChooserWithLearning,
    ::testing::Values(
        KreditFall{"creditLiftsASmallerValue", 2, {7, 5, 0, 0}, {0, 3, 0, 0}, false, {}, 1, {7, 8, 0, 0}, 0},
        KreditFall{
            "unvaluedNeverAskedNorChosen", 2, {0, 0, 2, -3}, {5000, 5000, 0, 5000}, false, {}, 2, {0, 0, 2, -3}, 0},
        KreditFall{"lowCreditKeepsOne", 2, {2, 0, 0, 0}, {-1000, 0, 0, 0}, false, {}, 0, {1, 0, 0, 0}, 0},
        KreditFall{
            "sumIsClampedNotWrapped", 2, {30000, 100, 0, 0}, {30000, 0, 0, 0}, false, {}, 0, {32767, 100, 0, 0}, 0},
        KreditFall{"creditMakesATie", 2, {5, 7, 0, 0}, {2, 0, 0, 0}, false, {0.5}, 1, {7, 7, 0, 0}, 1},
        KreditFall{"recentPositionAtStrengthOne", 0, {20, 0, 0, 2}, {0, 0, 0, 0}, true, {}, 3, {1, 0, 0, 2}, 0}),
    [](const auto& fall) { return std::string(fall.param.name); });

// ---- berechneFuchs -----------------------------------------------------

// Fox B on (3, 6) can jump (3, 5) and then (4, 4); fox A's own jump over
// (1, 4) is worth less.
constexpr Bild ketteBild = "  ...  "
                           "  ...  "
                           "......."
                           "......."
                           "FH..H.."
                           "  .H.  "
                           "  .F.  ";

// The same after the chain.
constexpr Bild nachKetteBild = "  ...  "
                               "  ...  "
                               "......."
                               "......."
                               "FH...F."
                               "  ...  "
                               "  ...  ";

// A real turn of the game's fox on the live board.
class FoxTurn : public MitKol {
protected:
    void SetUp() override
    {
        MitKol::SetUp();
        intern::init(kol);
    }
};

TEST_F(FoxTurn, JumpChainOfTheFoxThatJumpedFirst)
{
    // Figures by place: fox 0 on (0, 4), fox 1 on (3, 6); hen 2 on (1, 4),
    // hen 3 on (4, 4), hen 4 on (3, 5).
    aufstellen(kol, ketteBild);
    intern::berechneFuchs(kol);

    EXPECT_EQ(kol.figurPlatz()[1], platz(5, 4));
    EXPECT_EQ(kol.figurPlatz()[0], platz(0, 4));
    EXPECT_EQ(kol.figurPlatz()[4], 0);
    EXPECT_EQ(kol.figurPlatz()[3], 0);
    EXPECT_EQ(kol.figurPlatz()[2], platz(1, 4));
    EXPECT_FALSE(kol.figurSichtbar()[4]);
    EXPECT_FALSE(kol.figurSichtbar()[3]);
    EXPECT_EQ(kol.ps(), brett(nachKetteBild));
    EXPECT_EQ((Zug{kol.vonX(), kol.vonY(), kol.nachX(), kol.nachY()}), (Zug{3, 4, 5, 4}))
        << "the last jump of the chain";
    EXPECT_FALSE(kol.sprungAktiv());

    // Each jump glides on its own and hides the label after it.
    EXPECT_EQ(screen.figur[1].glideSteps, 200);
    EXPECT_EQ(screen.log,
              (std::vector<std::string>{"label+ f_zug", "hide 4", "label- f_zug", "hide 3", "label- f_zug"}));
    EXPECT_EQ(random.draws, 0);
}

TEST_F(FoxTurn, NoMoveInAnyStageLeavesTheLabelShown)
{
    // The parked fox cannot move; the other is boxed in, although (2, 1)
    // holds jump potential.
    aufstellen(kol, "F HFH  "
                    "  .H.  "
                    "...H..."
                    "......."
                    "......."
                    "  ...  "
                    "  ...  ");
    const Brett vorher = kol.ps();
    const auto plaetze = kol.figurPlatz();
    intern::zugfelder(kol, {4, 6, 5, 5});

    intern::berechneFuchs(kol);
    EXPECT_EQ(kol.nachX(), 0);
    EXPECT_EQ(kol.nachY(), 0);
    EXPECT_EQ(kol.vonX(), 4);
    EXPECT_EQ(kol.vonY(), 6);
    EXPECT_EQ(kol.ps(), vorher);
    EXPECT_EQ(kol.figurPlatz(), plaetze);
    EXPECT_TRUE(screen.labelVisible(Label::f_zug));
    EXPECT_EQ(random.draws, 0);
}

TEST_F(FoxChoice, SimulationChangesOnlyTheBoardGivenAndAsksNoMemory)
{
    feld = brett(ketteBild);
    const Fuchszuege zuege = fuchs.berechneFuchs(true, feld);
    ASSERT_EQ(zuege.size(), 2u);
    EXPECT_EQ(zuege[0], (Zug{3, 6, 3, 4}));
    EXPECT_EQ(zuege[1], (Zug{3, 4, 5, 4}));
    EXPECT_EQ(feld, brett(nachKetteBild));
    EXPECT_EQ(gedaechtnis.fragen, 0) << "no lookup";
}

class StageTwoTie : public FoxTurn, public ::testing::WithParamInterface<std::pair<double, int>> {};

TEST_P(StageTwoTie, StepTowardsThePotentialDrawsBetweenTheFoxes)
{
    // After the hen from (3, 3) has stepped to (3, 2) both foxes reach (3, 1)
    // with 19.
    aufstellen(kol, ersterHennenzugBild);
    random.values = {GetParam().first};

    intern::berechneFuchs(kol);
    const int fuchs = GetParam().second;
    EXPECT_EQ(kol.figurPlatz()[fuchs], platz(3, 1));
    EXPECT_EQ(kol.figurPlatz()[1 - fuchs], fuchs == 0 ? platz(4, 2) : platz(2, 2));
    EXPECT_EQ(random.draws, 1);
    EXPECT_FALSE(screen.labelVisible(Label::f_zug));
}

INSTANTIATE_TEST_SUITE_P(Draw, StageTwoTie, ::testing::Values(std::make_pair(0.0, 0), std::make_pair(0.5, 1)));

TEST_F(FoxChoice, StageTwoCandidatesWorthNothingDoNotSpreadThePotential)
{
    // The only step towards potential, (2, 4) to (2, 5), is worth 1 - 5 + 4 = 0.
    // The passes repeat it without spreading; the plain steps to (2, 3) and
    // (3, 3) then tie at 11. Spreading would have offered (3, 3) alone at 13.
    for (const auto& [u, ziel] : {std::make_pair(0.0, Zug{2, 4, 2, 3}), std::make_pair(0.5, Zug{2, 4, 3, 3})}) {
        feld = brett("F ...  "
                     "  ...  "
                     "......."
                     "......."
                     "..F...."
                     "  .H.  "
                     "  .HH  ");
        random.values = {u};
        random.draws = 0;
        const Fuchszuege zuege = fuchs.berechneFuchs(false, feld);
        ASSERT_EQ(zuege.size(), 1u) << "u = " << u;
        EXPECT_EQ(zuege[0], ziel) << "u = " << u;
        EXPECT_EQ(random.draws, 1);
    }
}

TEST_F(FoxChoice, MoveFoundInTheSixthPass)
{
    // The potential beside the hen on (3, 0) needs five spreads to reach (3, 5).
    feld = brett("F .H.  "
                 "  ...  "
                 "......."
                 "......."
                 "......."
                 "  ...  "
                 "  .F.  ");
    const Fuchszuege zuege = fuchs.berechneFuchs(false, feld);
    ASSERT_EQ(zuege.size(), 1u);
    EXPECT_EQ(zuege[0], (Zug{3, 6, 3, 5}));
    EXPECT_EQ(random.draws, 0) << "a single candidate of the potential stage, not a tie of plain steps";
}

TEST_F(FoxChoice, PotentialOutOfReachFallsBackToAnyStep)
{
    // Full rows 3 and 4 keep the potential of the top away from the fox below.
    feld = brett("F .H.  "
                 "  ...  "
                 "......."
                 "HHHHHHH"
                 "HHHHHHH"
                 "  ...  "
                 "  .F.  ");
    ASSERT_EQ(fuchs.scanpots(0, feld), 1);
    random.values = {0.5}; // the second of (2, 6), (3, 5), (4, 6), all worth 12

    const Fuchszuege zuege = fuchs.berechneFuchs(false, feld);
    ASSERT_EQ(zuege.size(), 1u);
    EXPECT_EQ(zuege[0], (Zug{3, 6, 3, 5}));
    EXPECT_EQ(random.draws, 1);
}

} // namespace
} // namespace kolvara::test
