// Start-up, a new game, the user's drops, the right mouse button and the timer.
// The computer's own choice of move is not looked at here.
#include "game/tests/recorder.h"

#include "game/settings.h"
#include "game/statistics.h"

namespace kolvara::test {
namespace {

class Flow : public MitKol {
protected:
    // A new game with the computer playing the foxes, then `pc` set as the
    // settings dialog would set it, so that no computer opening is made.
    void neuesSpiel(std::int16_t pc = 0, std::int16_t einzelzug = 0)
    {
        schreibeEinstellungen({0, 0, 0, einzelzug});
        kol.Form_Load();
        kol.Neu_Click();
        intern::PC(kol) = pc;
        screen.clear();
    }
    // The board as it stands, for comparing before and after.
    struct Stand {
        Brett ps;
        std::array<std::int16_t, 23> figurPlatz;
        std::int16_t zugnummer, pcZug;
        bool sprungAktiv;
        bool operator==(const Stand&) const = default;
    };
    Stand stand() const { return {kol.ps(), kol.figurPlatz(), kol.zugnummer(), kol.pcZug(), kol.sprungAktiv()}; }

    // A tick on a finished game takes the request and makes no move.
    void tickOhneZug()
    {
        const Stand vorher = stand();
        screen.clear();
        kol.Timer1_Timer();
        EXPECT_EQ(kol.pcZug(), 0);
        EXPECT_EQ(kol.ps(), vorher.ps);
        EXPECT_EQ(kol.zugnummer(), vorher.zugnummer);
        EXPECT_TRUE(screen.log.empty());
    }

    // Foxes on (2, 2) and (4, 2); hens on (2, 3) and (2, 5) to jump, ten more out of reach.
    void sprungStellung()
    {
        aufstellen(kol, "  ...  "
                        "  ...  "
                        "..F.F.."
                        "HHH...H"
                        "HH...HH"
                        "  H.H  "
                        "  .HH  ");
    }
};

TEST_F(Flow, StartUpLocksTheFiguresAtTheirDesignPositionsAndWaits)
{
    kol.Form_Load();
    EXPECT_TRUE(std::filesystem::exists("KV.INI"));
    EXPECT_EQ(screen.panel[1], "PC spielt Fuchs");
    EXPECT_EQ(screen.panel[2], "Spielstärke 1");
    for (int i = 0; i < 22; ++i) {
        EXPECT_EQ(screen.figur[i].dragMode, 0) << i;
        EXPECT_EQ(kol.figurLeft()[i], designLeft(i)) << i;
        EXPECT_EQ(kol.figurTop()[i], designTop(i)) << i;
        const int p = kol.figurPlatz()[i];
        EXPECT_LE(std::abs(kol.figurLeft()[i] - platzLeft(p)), 20) << i;
        EXPECT_EQ(kol.figurTop()[i], platzTop(p)) << i;
    }
    // A locked figure dropped on a free place makes no move.
    const Stand vorher = stand();
    kol.platz_DragDrop(platz(3, 2), 5);
    EXPECT_EQ(stand(), vorher);
    // Ticks find nothing due.
    screen.clear();
    kol.Timer1_Timer();
    kol.Timer1_Timer();
    EXPECT_EQ(stand(), vorher);
    EXPECT_TRUE(screen.log.empty());
    EXPECT_FALSE(std::filesystem::exists("KV.sta"));
}

TEST_F(InTempDir, StartUpSeedsTheRandomGeneratorOnceFromTheClock)
{
    struct Saat : ScriptedRandom {
        std::vector<double> seeds;
        void seed(double s) override { seeds.push_back(s); }
    } saat;
    RecordingScreen bildschirm;
    Kol k(bildschirm, saat);
    k.Form_Load();
    ASSERT_EQ(saat.seeds.size(), 1u);
    EXPECT_GE(saat.seeds[0], 0.0);
    EXPECT_LT(saat.seeds[0], 86400.0);
    k.Neu_Click();
    EXPECT_EQ(saat.seeds.size(), 1u);
}

TEST_F(Flow, NewGameCountsItPutsEveryFigureOnItsStartPlaceAndUnlocksIt)
{
    kol.Form_Load();
    // Leftovers of an earlier game: a captured hen, a fox off its place, a due move, the jump label.
    intern::figurSichtbar(kol)[9] = false;
    screen.showFigure(9, false);
    intern::figurLeft(kol)[0] = 777;
    screen.showLabel(Label::spr_msg, true);
    intern::pcZug(kol) = 2;
    screen.clear();

    kol.Neu_Click();
    EXPECT_EQ(std::filesystem::file_size("KV.sta"), 34u);
    EXPECT_EQ(leseStatistik().gestartet, 1);
    EXPECT_FALSE(screen.labelVisible(Label::spr_msg));
    EXPECT_EQ(kol.pcZug(), 0);
    constexpr int start[22] = {16, 18, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 37, 38, 39, 44, 45, 46};
    for (int i = 0; i < 22; ++i) {
        EXPECT_EQ(screen.figur[i].left, platzLeft(start[i])) << i;
        EXPECT_EQ(screen.figur[i].top, platzTop(start[i])) << i;
        EXPECT_EQ(kol.figurLeft()[i], platzLeft(start[i])) << i;
        EXPECT_TRUE(screen.figur[i].visible) << i;
        EXPECT_EQ(screen.figur[i].dragMode, 1) << i;
        EXPECT_EQ(kol.figurDragMode()[i], 1) << i;
    }
    // The user's hens open; the dropped request is not made at the next tick.
    EXPECT_EQ(kol.zugnummer(), 0);
    kol.Timer1_Timer();
    EXPECT_EQ(kol.zugnummer(), 0);
    EXPECT_TRUE(screen.messages.empty());

    kol.Neu_Click();
    EXPECT_EQ(leseStatistik().gestartet, 2);
}

TEST_F(Flow, NewGameReadsTheSettingsAgain)
{
    kol.Form_Load();
    schreibeEinstellungen({0, 2, 1, 1});
    kol.Neu_Click();
    EXPECT_EQ(kol.Staerke(), 2);
    EXPECT_EQ(kol.Lernmodus(), 1);
    EXPECT_EQ(kol.Einzelzug(), 1);
    EXPECT_EQ(screen.panel[2], "Spielstärke 3");
}

TEST_F(Flow, RefusedDropChangesNothing)
{
    neuesSpiel();
    const Stand vorher = stand();
    const auto figurVorher = screen.figur;
    kol.platz_DragDrop(platz(3, 4), 5);  // hen on (3, 3) down onto a hen
    kol.platz_DragDrop(platz(3, 3), 5);  // back onto its own place
    kol.platz_DragDrop(platz(3, 1), 5);  // two places up
    kol.platz_DragDrop(platz(1, 5), 16); // hen on (2, 5) onto a corner place
    kol.platz_DragDrop(platz(3, 2), 0);  // the computer's fox
    EXPECT_EQ(stand(), vorher);
    EXPECT_TRUE(screen.log.empty());
    EXPECT_EQ(screen.panel[3], "");
    for (int i = 0; i < 22; ++i)
        EXPECT_EQ(screen.figur[i].left, figurVorher[i].left) << i;
}

TEST_F(Flow, AcceptedHenMoveMakesTheFoxReplyDue)
{
    neuesSpiel(0);
    kol.platz_DragDrop(platz(3, 2), 5); // hen from (3, 3) up
    EXPECT_EQ(kol.ps()[3][2], codeHenne);
    EXPECT_EQ(kol.figurPlatz()[5], platz(3, 2));
    EXPECT_EQ(kol.vonX(), 3);
    EXPECT_EQ(kol.vonY(), 3);
    EXPECT_EQ(kol.nachX(), 3);
    EXPECT_EQ(kol.nachY(), 2);
    EXPECT_EQ(kol.zugnummer(), 1);
    EXPECT_EQ(screen.panel[3], "Punkte: 237");
    EXPECT_EQ(kol.pcZug(), 2);

    // The tick takes the request and runs one end check after the computer's fox.
    kol.Timer1_Timer();
    EXPECT_EQ(kol.pcZug(), 0);
    EXPECT_EQ(kol.zugnummer(), 2);
}

TEST_F(Flow, AcceptedFoxStepMakesTheHensReplyDue)
{
    neuesSpiel(1);
    kol.platz_DragDrop(platz(1, 2), 0); // fox from (2, 2) to the left
    EXPECT_EQ(kol.figurPlatz()[0], platz(1, 2));
    EXPECT_EQ(kol.zugnummer(), 1);
    EXPECT_EQ(screen.panel[3], "Punkte: 423");
    EXPECT_EQ(kol.pcZug(), 1);
}

TEST_F(Flow, JumpSequenceWaitsForTheRightButton)
{
    neuesSpiel(1);
    sprungStellung();
    kol.platz_DragDrop(platz(2, 4), 0);
    EXPECT_TRUE(kol.sprungAktiv());
    EXPECT_TRUE(screen.labelVisible(Label::spr_msg));
    EXPECT_EQ(kol.pcZug(), 0);
    EXPECT_EQ(kol.zugnummer(), 1);

    // Only the same fox may jump on; the other fox and steps are refused.
    const Stand vorher = stand();
    kol.platz_DragDrop(platz(5, 2), 1); // other fox steps
    kol.platz_DragDrop(platz(3, 3), 0); // steps of the jumping fox
    kol.platz_DragDrop(platz(3, 4), 0);
    EXPECT_EQ(stand(), vorher);
    kol.platz_DragDrop(platz(2, 6), 0);
    EXPECT_EQ(kol.figurPlatz()[0], platz(2, 6));
    EXPECT_EQ(kol.zugnummer(), 2);
    EXPECT_EQ(kol.pcZug(), 0);

    kol.figur_MouseDown(1); // the left button does nothing
    EXPECT_TRUE(kol.sprungAktiv());
    EXPECT_EQ(kol.pcZug(), 0);

    kol.figur_MouseDown(2);
    EXPECT_FALSE(kol.sprungAktiv());
    EXPECT_FALSE(screen.labelVisible(Label::spr_msg));
    EXPECT_EQ(kol.pcZug(), 1);

    // Without a sequence the right button does nothing.
    intern::pcZug(kol) = 0;
    screen.clear();
    kol.figur_MouseDown(2);
    EXPECT_EQ(kol.pcZug(), 0);
    EXPECT_TRUE(screen.log.empty());
}

TEST_F(Flow, SingleMoveModeMakesNoReplyDueButTheRightButtonStillDoes)
{
    neuesSpiel(0, 1);
    kol.platz_DragDrop(platz(3, 2), 5);
    EXPECT_EQ(kol.zugnummer(), 1);
    EXPECT_EQ(kol.pcZug(), 0);

    intern::PC(kol) = 1;
    kol.platz_DragDrop(platz(5, 2), 1); // fox step
    EXPECT_EQ(kol.zugnummer(), 2);
    EXPECT_EQ(kol.pcZug(), 0);

    sprungStellung();
    kol.platz_DragDrop(platz(2, 4), 0);
    EXPECT_TRUE(kol.sprungAktiv());
    EXPECT_EQ(kol.pcZug(), 0);
    kol.figur_MouseDown(2);
    EXPECT_EQ(kol.pcZug(), 1);
}

TEST_F(Flow, ComputerOnBothSidesMakesNoReplyDue)
{
    neuesSpiel(2);
    kol.platz_DragDrop(platz(3, 2), 5); // a hen
    EXPECT_EQ(kol.zugnummer(), 1);
    kol.platz_DragDrop(platz(1, 2), 0); // a fox
    EXPECT_EQ(kol.zugnummer(), 2);
    EXPECT_EQ(kol.pcZug(), 0);
    // A fox jump with PC 2 starts no jump sequence.
    sprungStellung();
    kol.platz_DragDrop(platz(2, 4), 0);
    EXPECT_EQ(kol.zugnummer(), 3);
    EXPECT_FALSE(kol.sprungAktiv());
    EXPECT_EQ(kol.pcZug(), 0);
}

TEST_F(Flow, SecondDropThatEndsTheGameLeavesNoReplyToMake)
{
    neuesSpiel(0);
    // Eight hens in the goal area, one below its last free place, one more elsewhere.
    // Figures by place: hen 9 on (4, 2), hen 10 on (3, 3), hen 11 on (0, 4).
    aufstellen(kol, "  HHH  "
                    "  HHH  "
                    "F.H.H.F"
                    "...H..."
                    "H......"
                    "  ...  "
                    "  ...  ");
    kol.platz_DragDrop(platz(0, 3), 11); // the hen on (0, 4) up
    EXPECT_EQ(kol.pcZug(), 2);
    kol.platz_DragDrop(platz(3, 2), 10); // fills the goal area
    EXPECT_EQ(kol.ergebnis(), 1);
    EXPECT_EQ(screen.messages, (std::vector<std::string>{"Die Hennen haben gewonnen!"}));
    EXPECT_EQ(kol.pcZug(), 2); // left from the first drop
    tickOhneZug();

    // The figures are locked: a further drop makes no move.
    const Stand danach = stand();
    kol.platz_DragDrop(platz(5, 2), 9); // a legal step
    EXPECT_EQ(stand(), danach);
}

TEST_F(Flow, UsersFoxWinsByACaptureAndNoComputerMoveFollows)
{
    neuesSpiel(1);
    // Nine hens: the capture leaves eight.
    aufstellen(kol, "  ...  "
                    "  ...  "
                    "..F.F.."
                    "HHH...H"
                    "HH...HH"
                    "  ...  "
                    "  .H.  ");
    kol.platz_DragDrop(platz(2, 4), 0);
    EXPECT_EQ(screen.messages, (std::vector<std::string>{"Der Fuchs hat gewonnen!"}));
    EXPECT_EQ(kol.ergebnis(), 2);
    EXPECT_EQ(kol.u_is_sieger(), "Ja");
    EXPECT_EQ(screen.highscores, (std::vector<Liste>{Liste::highf}));
    EXPECT_TRUE(screen.labelVisible(Label::spr_msg));
    EXPECT_EQ(kol.pcZug(), 0);
    for (int i = 0; i < 22; ++i)
        EXPECT_EQ(screen.figur[i].dragMode, 0) << i;

    kol.figur_MouseDown(2);
    EXPECT_FALSE(screen.labelVisible(Label::spr_msg));
    tickOhneZug();
}

TEST_F(Flow, NewGameDuringAJumpSequenceEndsIt)
{
    neuesSpiel(1);
    sprungStellung();
    kol.platz_DragDrop(platz(2, 4), 0);
    ASSERT_TRUE(kol.sprungAktiv());
    kol.Neu_Click(); // the settings file says PC 0: no computer opening
    EXPECT_FALSE(kol.sprungAktiv());
    EXPECT_FALSE(screen.labelVisible(Label::spr_msg));
    kol.figur_MouseDown(2);
    EXPECT_EQ(kol.pcZug(), 0);
}

struct TickFall {
    std::int16_t pcZug;
    std::int16_t ergebnis;
};

class Tick : public Flow, public ::testing::WithParamInterface<TickFall> {};

TEST_P(Tick, EndedGameDropsTheDueMove)
{
    neuesSpiel(GetParam().pcZug == 1 ? 1 : 0);
    intern::pcZug(kol) = GetParam().pcZug;
    intern::ergebnis(kol) = GetParam().ergebnis;
    tickOhneZug();
}

INSTANTIATE_TEST_SUITE_P(Results, Tick,
                         ::testing::Values(TickFall{1, 1}, TickFall{1, 2}, TickFall{1, 3}, TickFall{2, 1},
                                           TickFall{2, 2}, TickFall{2, 3}, TickFall{2, -1}));

TEST_F(Flow, NewGameWithTheComputerPlayingTheHensMakesTheirOpening)
{
    schreibeEinstellungen({1, 0, 0, 0});
    kol.Form_Load();
    intern::pcZug(kol) = 2;
    kol.Neu_Click();
    EXPECT_EQ(leseStatistik().gestartet, 1);
    EXPECT_EQ(kol.zugnummer(), 1); // one hen turn, one end check
    EXPECT_EQ(kol.pcZug(), 0);
    EXPECT_EQ(screen.panel[1], "PC spielt Hennen");
    EXPECT_EQ(screen.panel[3].rfind("Punkte: ", 0), 0u);
}

TEST_F(Flow, NewGameWithTheComputerOnBothSidesPlaysToTheEnd)
{
    schreibeEinstellungen({2, 0, 0, 0});
    kol.Form_Load();
    kol.Neu_Click();
    EXPECT_NE(kol.ergebnis(), 0);
    EXPECT_GE(kol.zugnummer(), 1);
    EXPECT_LE(kol.zugnummer(), 149);
    EXPECT_EQ(kol.score(), 0);
    EXPECT_EQ(screen.panel[3], "Punkte: ");
    EXPECT_TRUE(screen.highscores.empty());
    for (int i = 0; i < 22; ++i)
        EXPECT_EQ(screen.figur[i].dragMode, 0) << i;
    const StatistikSatz s = leseStatistik();
    EXPECT_EQ(s.gestartet, 1);
    EXPECT_EQ(s.abgeschlossen, 1);
}

} // namespace
} // namespace kolvara::test
