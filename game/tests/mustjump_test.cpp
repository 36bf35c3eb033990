// The must-jump rule: the check at the start of the computer hens' turn, the
// parking of a fox that failed to jump, the draw at the second offence and the
// re-insertion after the next fox jump.
#include "game/tests/recorder.h"

namespace kolvara::test {
namespace {

constexpr int P(int x, int y) { return 7 * y + x; }

const std::string haette = "Der Fuchs hätte springen können. Bis zum nächsten Sprung wird er vom Feld genommen.";
const std::string eingesetzt = "Der ausgeschlossene Fuchs wird wieder eingesetzt";
const std::string remis = "Remis: Die Hennen können ihr Ziel nicht erreichen.";

// Hens that keep a game going (nine and more, none in the goal area) and
// give no fox a jump on the left half of the board.
const std::vector<int> rechteHennen = {P(4, 4), P(5, 4), P(6, 4), P(4, 5), P(4, 6), P(5, 3), P(6, 3), P(6, 2)};

std::vector<int> mit(std::vector<int> a, const std::vector<int>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class MustJump : public MitKol {
protected:
    void SetUp() override
    {
        MitKol::SetUp();
        kol.init();
        kol.PC = 1;
    }

    // A board with the hens and the foxes given (a fox on place 0 parked).
    Brett brett(const std::vector<int>& fuechse, const std::vector<int>& hennen) const
    {
        Brett b = leeresBrett();
        for (int h : hennen)
            b[h % 7][h / 7] = codeHenne;
        for (int f : fuechse)
            b[f % 7][f / 7] = codeFuchs;
        return b;
    }

    // The live board shows the foxes after their last move, a step from the
    // places `vorher`; the two positions are the last two records.
    void nachFuchsschritt(const std::vector<int>& vorher, const std::vector<int>& jetzt, const std::vector<int>& hennen)
    {
        aufstellen(kol, jetzt, hennen);
        kol.zugnummer = 2;
        kol.sits[0] = Situation{schluessel(brett(vorher, hennen)), 0, 0, 0};
        kol.sits[1] = Situation{schluessel(kol.ps), 0, 0, 0};
    }
};

// ---- isjump ------------------------------------------------------------

struct SprungFall {
    const char* name;
    int fuchs;
    std::vector<int> hennen;
    bool soll;
};

void PrintTo(const SprungFall& f, std::ostream* os) { *os << f.name; }

class IsJump : public MustJump, public ::testing::WithParamInterface<SprungFall> {};

TEST_P(IsJump, OnTheWorkingBoard)
{
    const SprungFall& f = GetParam();
    kol.psfig = brett({f.fuchs}, f.hennen);
    EXPECT_EQ(kol.isjump(static_cast<std::int16_t>(f.fuchs % 7), static_cast<std::int16_t>(f.fuchs / 7)), f.soll);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IsJump,
    ::testing::Values(SprungFall{"straightDown", P(2, 2), {P(2, 3)}, true},
                      SprungFall{"diagonalOffTheLines", P(3, 2), {P(2, 3)}, false},
                      SprungFall{"diagonalOnALine", P(2, 2), {P(3, 3)}, true},
                      SprungFall{"landingTaken", P(2, 2), {P(2, 3), P(2, 4)}, false},
                      SprungFall{"landingOffTheGrid", P(3, 1), {P(3, 0)}, false},
                      SprungFall{"landingOnACorner", P(3, 3), {P(2, 4), P(4, 4)}, false},
                      SprungFall{"sideways", P(6, 3), {P(5, 3)}, true},
                      SprungFall{"parkedFox", 0, {P(2, 2)}, false}),
    [](const auto& fall) { return std::string(fall.param.name); });

// ---- the check ---------------------------------------------------------

struct VerstossFall {
    const char* name;
    std::vector<int> vorher, jetzt, hennen;
    int weg; // the place of the fox taken off, -1 for none
};

void PrintTo(const VerstossFall& f, std::ostream* os) { *os << f.name; }

class Offence : public MustJump, public ::testing::WithParamInterface<VerstossFall> {};

TEST_P(Offence, TakesOffTheFoxInTheSlotOfTheOneThatCouldHaveJumped)
{
    const VerstossFall& f = GetParam();
    nachFuchsschritt(f.vorher, f.jetzt, f.hennen);
    const Brett vorher = kol.ps;
    const auto plaetze = kol.figurPlatz;

    kol.sitsTopsfig();
    EXPECT_FALSE(kol.fuchs_null);
    EXPECT_EQ(kol.zugnummer, 2);
    if (f.weg < 0) {
        EXPECT_TRUE(screen.messages.empty());
        EXPECT_EQ(kol.ps, vorher);
        EXPECT_EQ(kol.figurPlatz, plaetze);
        return;
    }
    EXPECT_EQ(screen.messages, std::vector<std::string>{haette});
    const int fuchs = plaetze[0] == f.weg ? 0 : 1;
    ASSERT_EQ(plaetze[fuchs], f.weg);
    EXPECT_EQ(kol.figurPlatz[fuchs], 0);
    EXPECT_EQ(kol.figurPlatz[1 - fuchs], plaetze[1 - fuchs]) << "the other fox stays";
    EXPECT_EQ(kol.ps[0][0], codeFuchs);
    EXPECT_EQ(kol.ps[f.weg % 7][f.weg / 7], codeLeer);
    EXPECT_EQ(kol.vonX, f.weg % 7);
    EXPECT_EQ(kol.vonY, f.weg / 7);
    EXPECT_EQ(kol.nachX, 0);
    EXPECT_EQ(kol.nachY, 0);
    EXPECT_TRUE(kol.figurSichtbar[fuchs]) << "a parked fox stays visible";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Offence,
    ::testing::Values(
        VerstossFall{"otherFoxCouldHaveJumped", {P(2, 2), P(4, 4)}, {P(2, 2), P(5, 4)}, {P(2, 3)}, P(2, 2)},
        VerstossFall{"movedFoxCouldHaveJumped", {P(2, 2), P(4, 2)}, {P(1, 2), P(4, 2)}, {P(2, 3)}, P(1, 2)},
        // The fox on (3, 2) could have jumped and was the second fox; the step
        // of the other to (3, 3) makes that one the second fox now.
        VerstossFall{"stepChangesTheOrder", {P(2, 3), P(3, 2)}, {P(3, 2), P(3, 3)}, {P(4, 2)}, P(3, 3)},
        VerstossFall{"bothCouldSecondNowHigher", {P(2, 4), P(4, 4)}, {P(2, 4), P(4, 3)}, {P(2, 5), P(4, 5)}, P(4, 3)},
        VerstossFall{"bothCouldEqualRows", {P(2, 4), P(4, 4)}, {P(2, 4), P(5, 4)}, {P(2, 5), P(4, 5)}, P(2, 4)},
        VerstossFall{"bothCouldFirstHigher", {P(2, 4), P(4, 4)}, {P(2, 3), P(4, 4)}, {P(2, 5), P(4, 5)}, P(2, 3)},
        VerstossFall{"nobodyCouldJump", {P(2, 2), P(4, 2)}, {P(2, 2), P(5, 2)}, {P(3, 4)}, -1},
        VerstossFall{"parkedAndTheOtherCouldNotJump", {0, P(2, 2)}, {0, P(1, 2)}, {P(3, 4)}, -1}),
    [](const auto& fall) { return std::string(fall.param.name); });

// ---- when the rule runs --------------------------------------------------

struct LaufFall {
    const char* name;
    std::int16_t zugnummer;
    std::int16_t einzelzug;
    bool letzterZugSprung;
    std::vector<int> fuechse; // figures 0 and 1, now and before the last move
};

void PrintTo(const LaufFall& f, std::ostream* os) { *os << f.name; }

class RuleSkipped : public MustJump, public ::testing::WithParamInterface<LaufFall> {};

TEST_P(RuleSkipped, NeitherHalfRuns)
{
    // The fox on (2, 2) could jump the hen on (2, 3), before the last move and now.
    const LaufFall& f = GetParam();
    nachFuchsschritt(f.fuechse, f.fuechse, mit({P(2, 3)}, rechteHennen));
    kol.zugnummer = f.zugnummer;
    kol.Einzelzug = f.einzelzug;
    kol.sits[1].sprung = f.letzterZugSprung ? 1 : 0;

    kol.berechneHennen();
    EXPECT_TRUE(screen.messages.empty());
    EXPECT_EQ(kol.figurPlatz[0], f.fuechse[0]);
    EXPECT_EQ(kol.figurPlatz[1], f.fuechse[1]);
    EXPECT_FALSE(kol.nachX == 0 && kol.nachY == 0) << "the hens moved";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RuleSkipped,
    ::testing::Values(LaufFall{"firstTurn", 0, 0, false, {P(2, 2), P(3, 0)}},
                      LaufFall{"oneRecord", 1, 0, false, {P(2, 2), P(3, 0)}},
                      LaufFall{"singleMoveMode", 2, 1, false, {P(2, 2), P(3, 0)}},
                      LaufFall{"singleMoveModeKeepsAFoxParked", 2, 1, true, {0, P(2, 2)}},
                      LaufFall{"lastMoveAJumpAndNoFoxParked", 2, 0, true, {P(2, 2), P(3, 0)}}),
    [](const auto& fall) { return std::string(fall.param.name); });

// ---- through the timer ---------------------------------------------------

TEST_F(MustJump, FirstOffenceParksTheFoxAndTheHensMoveOn)
{
    nachFuchsschritt({P(2, 2), P(4, 1)}, {P(2, 2), P(3, 1)}, mit({P(2, 3)}, rechteHennen));
    kol.pcZug = 1;
    kol.Timer1_Timer();

    EXPECT_EQ(screen.messages, std::vector<std::string>{haette});
    EXPECT_EQ(kol.figurPlatz[0], 0);
    EXPECT_TRUE(kol.figurSichtbar[0]);
    EXPECT_LE(std::abs(screen.figur[0].left - platzLeft(0)), 50) << "the image stands in the top-left corner";
    EXPECT_LE(std::abs(screen.figur[0].top - platzTop(0)), 50);
    EXPECT_FALSE(kol.fuchs_null);
    EXPECT_EQ(kol.ergebnis, 0);
    ASSERT_EQ(kol.zugnummer, 3) << "one end check for the turn";
    const Schluessel& k = kol.sits[2].pos;
    EXPECT_EQ((std::array<int, 4>{k[7], k[8], k[9], k[10]}), (std::array<int, 4>{64, 64, 64 + 3, 64 + 1}))
        << "the parked fox is the first fox of the key";
    EXPECT_EQ(screen.log.front(), "label+ h_zug");
    EXPECT_EQ(screen.log.back(), "label- h_zug");
}

TEST_F(MustJump, SecondOffenceEndsTheGameAsADrawWithoutAHenMove)
{
    nachFuchsschritt({0, P(2, 2)}, {0, P(1, 2)}, mit({P(2, 3)}, rechteHennen));
    const auto plaetze = kol.figurPlatz;
    kol.pcZug = 1;
    kol.Timer1_Timer();

    EXPECT_EQ(screen.messages, (std::vector<std::string>{haette, remis}));
    EXPECT_TRUE(kol.fuchs_null);
    EXPECT_EQ(kol.ergebnis, 3);
    EXPECT_EQ(kol.u_is_sieger, "Nein");
    EXPECT_FALSE(kol.sw_spielende);
    EXPECT_EQ(kol.figurPlatz, plaetze) << "the fox stays, no hen moves";
    EXPECT_EQ(kol.zugnummer, 3) << "only the rule's own end check";
    EXPECT_EQ(kol.vonX, 1);
    EXPECT_EQ(kol.vonY, 2);
    EXPECT_EQ(kol.nachX, 0);
    EXPECT_EQ(kol.nachY, 0);
    EXPECT_FALSE(screen.labelVisible(Label::h_zug));
    EXPECT_EQ(screen.labelShows[Label::speichern_msg], 1);
    for (int i = 0; i < 22; ++i)
        EXPECT_EQ(kol.figurDragMode[i], 0);

    // A hens' move still due is dropped.
    screen.clear();
    kol.pcZug = 1;
    kol.Timer1_Timer();
    EXPECT_EQ(kol.zugnummer, 3);
    EXPECT_TRUE(screen.log.empty());
}

// ---- re-insertion --------------------------------------------------------

TEST_F(MustJump, ReinsertionTakesTheFirstEmptyPlaceOfRowsTwoToSix)
{
    const std::vector<int> reihe = {14, 21, 28, 15, 22, 29, 16, 23, 30, 37, 44, 17, 24, 31,
                                    38, 45, 18, 25, 32, 39, 46, 19, 26, 33, 20, 27, 34};
    for (std::size_t k = 0; k < reihe.size(); ++k) {
        aufstellen(kol, {0, P(3, 0)}, {});
        for (std::size_t j = 0; j < k; ++j)
            kol.ps[reihe[j] % 7][reihe[j] / 7] = codeHenne;
        kol.zugnummer = 2;
        kol.sits[1] = Situation{schluessel(kol.ps), 0, 0, 1};
        screen.clear();

        kol.fuchsEinsetzen();
        EXPECT_EQ(kol.figurPlatz[0], reihe[k]) << k << " places taken";
        EXPECT_EQ(kol.ps[reihe[k] % 7][reihe[k] / 7], codeFuchs);
        EXPECT_EQ(kol.ps[0][0], codeLeer);
        EXPECT_EQ(screen.messages, std::vector<std::string>{eingesetzt});
    }
}

TEST_F(MustJump, AfterAFoxJumpTheParkedFoxComesBackAndNoCheckRuns)
{
    // The fox on (3, 1) could jump (3, 2) as well, but the last move was a jump.
    const std::vector<int> hennen = mit({P(0, 2), P(0, 3), P(0, 4), P(3, 2)}, rechteHennen);
    aufstellen(kol, {0, P(3, 1)}, hennen);
    kol.zugnummer = 2;
    kol.sits[0] = Situation{schluessel(kol.ps), 0, 0, 0};
    kol.sits[1] = Situation{schluessel(kol.ps), 0, 0, 1};

    kol.berechneHennen();
    EXPECT_EQ(screen.messages, std::vector<std::string>{eingesetzt});
    EXPECT_EQ(kol.figurPlatz[0], 15);
    EXPECT_EQ(kol.figurPlatz[1], P(3, 1));
    EXPECT_FALSE(kol.nachX == 0 && kol.nachY == 0) << "the hens moved after it";
}

TEST_F(MustJump, ReinsertionAfterTheUsersJumpSequenceEnds)
{
    // The user's fox on (2, 2) jumps (2, 3) while the other fox is parked.
    const std::vector<int> hennen =
        mit({P(2, 3), P(0, 2), P(0, 3), P(0, 4), P(1, 2), P(1, 3), P(1, 4)}, {P(4, 4), P(5, 4), P(6, 4)});
    aufstellen(kol, {0, P(2, 2)}, hennen);
    kol.zugnummer = 2;
    kol.sits[1] = Situation{schluessel(kol.ps), 0, 0, 0};
    kol.sperren(1);

    kol.platz_DragDrop(P(2, 4), 1);
    ASSERT_TRUE(kol.sprungAktiv);
    EXPECT_EQ(kol.pcZug, 0);
    EXPECT_EQ(kol.sits[2].sprung, 1);
    kol.Timer1_Timer();
    EXPECT_TRUE(screen.messages.empty());
    EXPECT_EQ(kol.figurPlatz[0], 0);

    kol.figur_MouseDown(2);
    kol.Timer1_Timer();
    EXPECT_EQ(screen.messages, std::vector<std::string>{eingesetzt});
    EXPECT_EQ(kol.figurPlatz[0], P(2, 2)) << "place 16, left by the jumping fox";
    EXPECT_EQ(kol.zugnummer, 4);
}

} // namespace
} // namespace kolvara::test
