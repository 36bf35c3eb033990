// The end check, the rules of the end, the points and the end-of-game processing.
#include "game/tests/recorder.h"

#include "game/statistics.h"

namespace kolvara::test {
namespace {

// The foxes on the outer ends of row 2 and
// nine hens filling the goal area, no other;
constexpr Bild nurZiel = "  HHH  "
                         "  HHH  "
                         "F.HHH.F"
                         "......."
                         "......."
                         "  ...  "
                         "  ...  ";
// eleven hens, nine of them filling the goal area;
constexpr Bild zielVoll = "  HHH  "
                          "  HHH  "
                          "F.HHH.F"
                          "..H.H.."
                          "......."
                          "  ...  "
                          "  ...  ";
// eight hens, none in the goal area;
constexpr Bild achtHennen = "  ...  "
                            "  ...  "
                            "F.....F"
                            "HHHHHHH"
                            "H......"
                            "  ...  "
                            "  ...  ";
// twelve hens, three in the goal area: the game goes on.
constexpr Bild laufend = "  HHH  "
                         "  ...  "
                         "F.....F"
                         "HHHHHHH"
                         "HH....."
                         "  ...  "
                         "  ...  ";

// Fixture for tests that put a finished position on the board and then call either spielende,
// which decides, shows the message and locks, or endecheck, which also records the position, works
// out points and runs the end processing. The helpers build the two kinds of input, a move made or
// no move found, and check the two kinds of effect, drag modes and credits.
class End : public MitKol {
protected:
    // The figures start unlocked with drag mode 1, so a lock seen later comes from the call under
    // test. The recorded screen is cleared last because several tests compare the log exactly or
    // expect it empty.
    void SetUp() override
    {
        MitKol::SetUp();
        intern::init(kol);
        intern::sperren(kol, 1);
        screen.clear();
    }
    // A move was made (the move fields name it) and left this position.
    void nachZug(const Bild& bild)
    {
        aufstellen(kol, bild);
        // The fields are from x, from y, to x, to y. The target (3, 3) has no zero in it, so it
        // can't be read as "no move".
        intern::zugfelder(kol, {3, 4, 3, 3});
    }
    // The side to move found no move.
    void keinZug(const Bild& bild)
    {
        aufstellen(kol, bild);
        // A target of (0, 0) marks that no move was found. It is a corner outside the cross-shaped
        // board, so no real move can end there.
        intern::zugfelder(kol, {1, 1, 0, 0});
    }
    // Both the game's own drag modes and those that reached the screen must be 0; a lock stored in
    // just one of the two places fails.
    bool alleGesperrt() const
    {
        for (int i = 0; i < 22; ++i)
            if (kol.figurDragMode()[i] != 0 || screen.figur[i].dragMode != 0)
                return false;
        return true;
    }
    bool alleFrei() const
    {
        for (int i = 0; i < 22; ++i)
            if (kol.figurDragMode()[i] != 1)
                return false;
        return true;
    }
    // Records 0 .. n-1 with distinct credits, to see what the end adds.
    void stellungen(int n)
    {
        // The next position will be recorded at index n, and the counter then becomes n + 1.
        intern::zugnummer(kol) = static_cast<std::int16_t>(n);
        // Records from n upward are filled as well, so a credit written past the end of the game
        // shows up. Record 7, for instance, holds 7 for the foxes and 70 for the hens.
        for (int r = 0; r < 151; ++r) {
            intern::sits(kol)[r].wertF = static_cast<std::int16_t>(r);
            intern::sits(kol)[r].wertH = static_cast<std::int16_t>(10 * r);
        }
    }
    // Records below bis must have gained H and F; the rest must still hold the pattern from
    // stellungen. With (6, 3, -3), record 5 must read 53 for the hens and 2 for the foxes, while
    // record 6 must read 60 and 6. A bis of 0 means that no record was credited.
    void erwarteEndGutschrift(int bis, int H, int F)
    {
        for (int r = 0; r < 151; ++r) {
            const bool dabei = r < bis;
            EXPECT_EQ(kol.sits()[r].wertF, r + (dabei ? F : 0)) << "record " << r;
            EXPECT_EQ(kol.sits()[r].wertH, 10 * r + (dabei ? H : 0)) << "record " << r;
        }
    }
};

// One decision of spielende. The messages are listed in the order shown, since two tests of the
// end can apply to the same position.
struct EndeFall {
    const char* name;
    // 0 means the user plays the hens, 1 the foxes, and 2 that the computer plays both sides.
    std::int16_t pc;
    const Bild* bild;
    // Chooses the set-up helper: true leaves the target at (0, 0), false names an ordinary move.
    bool keinZug;
    int figur; // the side passed: 2 hens, 3 foxes
    std::vector<std::string> meldungen;
    std::int16_t ergebnis;
    // Seen from the user: "Ja" for a win, "Nein" for a loss, a draw or a game without a user, and
    // four blanks while nothing is decided.
    const char* sieger;
};

class Spielende : public End, public ::testing::WithParamInterface<EndeFall> {};

TEST_P(Spielende, DecidesShowsLocksAndNamesTheWinner)
{
    const EndeFall& f = GetParam();
    intern::PC(kol) = f.pc;
    if (f.keinZug)
        keinZug(*f.bild);
    else
        nachZug(*f.bild);
    // The stale 2 makes the running cases meaningful: they expect 0 and would fail if spielende
    // left the old result standing.
    intern::ergebnis(kol) = 2; // every decision starts from 0
    intern::spielende(kol, static_cast<std::int16_t>(f.figur));
    EXPECT_EQ(screen.messages, f.meldungen);
    EXPECT_EQ(kol.ergebnis(), f.ergebnis);
    EXPECT_EQ(kol.u_is_sieger(), f.sieger);
    // In these cases a message and the lock go together: no message means that the figures stay
    // free to drag.
    if (f.meldungen.empty())
        EXPECT_TRUE(alleFrei());
    else
        EXPECT_TRUE(alleGesperrt());
    // Showing a high score list belongs to endecheck, so spielende on its own must leave the lists
    // alone.
    EXPECT_TRUE(screen.highscores.empty());
}

const char* const hennenSieg = "Die Hennen haben gewonnen!";
const char* const fuchsSieg = "Der Fuchs hat gewonnen!";
// Without the exclamation mark, unlike the win by few hens. The difference lets the cases tell
// which of the two fox wins was reported, and both texts appear when both apply.
const char* const fuchsSiegOhne = "Der Fuchs hat gewonnen";
const char* const remis = "Remis: Die Hennen können ihr Ziel nicht erreichen.";

// The side passed matters only when no move was found: stuck hens give the foxes the win, stuck
// foxes give a draw, and code 1 decides nothing. In the combined cases both messages appear, but
// the later decision sets result and winner: a filled goal with stuck foxes ends as 3 and "Nein",
// although the hens' win alone would give their user 1 and "Ja".
INSTANTIATE_TEST_SUITE_P(
    Rules, Spielende,
    ::testing::Values(EndeFall{"running", 0, &laufend, false, 2, {}, 0, "    "},
                      EndeFall{"runningFigurNotLookedAt", 1, &laufend, false, 3, {}, 0, "    "},
                      EndeFall{"goalFilledUserHens", 0, &zielVoll, false, 2, {hennenSieg}, 1, "Ja"},
                      EndeFall{"goalFilledUserFoxes", 1, &zielVoll, false, 2, {hennenSieg}, 1, "Nein"},
                      EndeFall{"goalFilledComputerBoth", 2, &zielVoll, false, 3, {hennenSieg}, 1, "Nein"},
                      EndeFall{"fewHensUserFoxes", 1, &achtHennen, false, 3, {fuchsSieg}, 2, "Ja"},
                      EndeFall{"fewHensUserHens", 0, &achtHennen, false, 3, {fuchsSieg}, 2, "Nein"},
                      EndeFall{"fewHensComputerBoth", 2, &achtHennen, false, 3, {fuchsSieg}, 2, "Nein"},
                      EndeFall{"hensNoMoveUserFoxes", 1, &laufend, true, 2, {fuchsSiegOhne}, 2, "Ja"},
                      EndeFall{"hensNoMoveUserHens", 0, &laufend, true, 2, {fuchsSiegOhne}, 2, "Nein"},
                      EndeFall{"foxesNoMoveUserHens", 0, &laufend, true, 3, {remis}, 3, "Nein"},
                      EndeFall{"foxesNoMoveUserFoxes", 1, &laufend, true, 3, {remis}, 3, "Nein"},
                      EndeFall{"noMoveOtherCode", 0, &laufend, true, 1, {}, 0, "    "},
                      // Test C runs after A and B; its values stand.
                      EndeFall{"fewHensAndHensNoMove", 0, &achtHennen, true, 2, {fuchsSieg, fuchsSiegOhne}, 2, "Nein"},
                      EndeFall{"goalFilledAndFoxesNoMove", 0, &zielVoll, true, 3, {hennenSieg, remis}, 3, "Nein"},
                      EndeFall{"goalFilledAndHensNoMove", 1, &zielVoll, true, 2, {hennenSieg, fuchsSiegOhne}, 2, "Ja"}),
    [](const auto& p) { return std::string(p.param.name); });

// Places on the left and top edges have one coordinate of 0, such as (0, 3) and (3, 0). Testing
// just one of the fields would turn a legal move there into a lost or drawn game.
TEST_F(End, OnlyBothMoveFieldsZeroMeanNoMove)
{
    nachZug(laufend);
    intern::nachX(kol) = 0;
    intern::nachY(kol) = 3;
    intern::spielende(kol, codeHenne);
    intern::nachX(kol) = 3;
    intern::nachY(kol) = 0;
    intern::spielende(kol, codeFuchs);
    // Messages are not cleared between the two calls, so this covers the hens' call and the foxes'
    // call together.
    EXPECT_TRUE(screen.messages.empty());
    EXPECT_EQ(kol.ergebnis(), 0);
}

// Nine is the boundary: it is just enough to fill the goal area and one more than the eight hens
// with which the foxes win.
TEST_F(End, NineHensAllInTheGoalWin)
{
    nachZug(nurZiel);
    intern::spielende(kol, codeHenne);
    EXPECT_EQ(screen.messages, (std::vector<std::string>{hennenSieg}));
    EXPECT_EQ(kol.ergebnis(), 1);
}

struct PunkteFall {
    std::int16_t pc;
    bool ersterZug; // the hen from (3, 3) has moved to (3, 2)
    // Empty means that no points are worked out, in which case the stored score must stay as it
    // was.
    std::optional<std::int16_t> soll;
};

class Punkte : public End, public ::testing::WithParamInterface<PunkteFall> {};

// The two players' points add up to 640: 217 + 423 at the start, and 237 + 403 after the hen's
// step up, which is worth 20 to the hens and costs the foxes the same.
TEST_P(Punkte, HenValuesForTheHenPlayerAndTheRestOf640ForTheFoxPlayer)
{
    // Restores the starting position, which the cases without a first move are scored on.
    intern::init(kol);
    intern::PC(kol) = GetParam().pc;
    if (GetParam().ersterZug)
        intern::ps(kol) = brett(ersterHennenzugBild);
    // A recognisable old score: the cases with PC 2 and -1 must still show 55 afterwards, not 0.
    intern::score(kol) = 55;
    EXPECT_EQ(intern::punkte(kol), GetParam().soll);
    EXPECT_EQ(kol.score(), GetParam().soll.value_or(55));
}

INSTANTIATE_TEST_SUITE_P(Players, Punkte,
                         ::testing::Values(PunkteFall{0, false, 217}, PunkteFall{1, false, 423},
                                           PunkteFall{0, true, 237}, PunkteFall{1, true, 403},
                                           PunkteFall{2, true, std::nullopt}, PunkteFall{-1, true, std::nullopt}));

// The fox player's share is 640 - 743 = -103, so the score must not be clamped at 0. The fox on
// (3, 0) keeps the ninth goal place from the hens, which is why the game is still running.
TEST_F(End, FoxPlayersPointsGoNegativeInPanel3)
{
    // 20 hens, eight of them in the goal area: 743 points for the hens.
    intern::PC(kol) = 1;
    aufstellen(kol, "  HFH  "
                    "  HHH  "
                    "HHHHHHH"
                    "HHHHHHH"
                    "H.F...."
                    "  ...  "
                    "  ...  ");
    // The target's y is 0 but its x is 3, so this counts as a move made.
    intern::zugfelder(kol, {3, 2, 3, 0});
    EXPECT_FALSE(intern::endecheck(kol, codeFuchs));
    EXPECT_EQ(kol.score(), -103);
    EXPECT_EQ(screen.panel[3], "Punkte: -103");
}

TEST_F(End, RunningGameIsRecordedAndShowsPoints)
{
    intern::PC(kol) = 0;
    intern::ps(kol) = brett(ersterHennenzugBild);
    intern::zugfelder(kol, {3, 3, 3, 2});
    EXPECT_FALSE(intern::endecheck(kol, codeHenne));
    // The position went into record 0 and the counter then moved on, so zugnummer is the number of
    // records and also the next free index.
    EXPECT_EQ(kol.zugnummer(), 1);
    EXPECT_EQ(kol.sits()[0].pos, schluessel(kol.ps()));
    EXPECT_EQ(kol.sits()[0].sprung, 0);
    EXPECT_EQ(kol.ergebnis(), 0);
    EXPECT_FALSE(kol.sw_spielende());
    EXPECT_EQ(kol.score(), 237);
    EXPECT_EQ(screen.panel[3], "Punkte: 237");
    EXPECT_TRUE(screen.log.empty()) << screen.log.front();
    EXPECT_TRUE(alleFrei());
    // The statistics are written by the end processing, which a running game does not reach.
    EXPECT_FALSE(std::filesystem::exists("KV.sta"));
}

// Without a user there is no score and no list, but the finished game still counts in the
// statistics, here as a fox win because the hens are stuck.
TEST_F(End, ComputerOnBothSidesHasNoPointsAndNoList)
{
    intern::PC(kol) = 2;
    intern::score(kol) = 0;
    keinZug(laufend);
    EXPECT_TRUE(intern::endecheck(kol, codeHenne));
    EXPECT_EQ(kol.score(), 0);
    // The label stays and the number is left out, although the stored score is 0.
    EXPECT_EQ(screen.panel[3], "Punkte: ");
    EXPECT_TRUE(screen.highscores.empty());
    EXPECT_EQ(leseStatistik().pcFuchsSiege[0], 1);
}

// Follows a won game through endecheck: six earlier records, the final position added as the
// seventh, then 3 credited to the winner and taken from the loser in all seven.
TEST_F(End, HensWinForTheUserCreditsEveryRecordAndShowsTheHensList)
{
    intern::PC(kol) = 0;
    stellungen(6);
    nachZug(zielVoll);
    EXPECT_TRUE(intern::endecheck(kol, codeHenne));
    EXPECT_EQ(kol.zugnummer(), 7);
    EXPECT_EQ(kol.ergebnis(), 1);
    EXPECT_TRUE(kol.sw_spielende()); // the list clears it when it takes the result
    EXPECT_EQ(kol.u_is_sieger(), "Ja");
    EXPECT_TRUE(alleGesperrt());
    // The final position, recorded with 0, gets the end credit too.
    EXPECT_EQ(kol.sits()[6].wertH, 3);
    EXPECT_EQ(kol.sits()[6].wertF, -3);
    // The final record has been checked above and is put back to the pattern values, so that the
    // helper can treat index 6 as untouched.
    intern::sits(kol)[6].wertF = 6;
    intern::sits(kol)[6].wertH = 60;
    erwarteEndGutschrift(6, 3, -3);
    // The exact order counts: the message first, the saving label shown and hidden again around
    // the storing, and the list last.
    EXPECT_EQ(screen.log, (std::vector<std::string>{"message Die Hennen haben gewonnen!", "label+ speichern_msg",
                                                    "label- speichern_msg", "highh"}));
    EXPECT_EQ(screen.panel[3], "Punkte: " + std::to_string(kol.score()));
    const StatistikSatz s = leseStatistik();
    EXPECT_EQ(s.abgeschlossen, 1);
    EXPECT_EQ(s.userHennenSiege[0], 1);
    EXPECT_EQ(s.lernSpiele, 0);
    // Outside learning mode no learning file is touched.
    EXPECT_FALSE(std::filesystem::exists("KV2.DAT"));
    EXPECT_FALSE(std::filesystem::exists("KV3.DAT"));
}

// The list follows the side the user plays, not the winner: the hens win here, yet the fox list is
// shown.
TEST_F(End, HensWinAgainstTheUserFoxesShowsTheFoxList)
{
    intern::PC(kol) = 1;
    stellungen(3);
    nachZug(zielVoll);
    EXPECT_TRUE(intern::endecheck(kol, codeHenne));
    EXPECT_EQ(kol.u_is_sieger(), "Nein");
    EXPECT_EQ(screen.highscores, (std::vector<Liste>{Liste::highf}));
    EXPECT_EQ(leseStatistik().pcHennenSiege[0], 1);
}

TEST_F(End, FoxesWinCreditsTheFoxes)
{
    intern::PC(kol) = 1;
    // The win counters are indexed by Staerke, so this game must be counted at index 2.
    intern::Staerke(kol) = 2;
    stellungen(4);
    nachZug(achtHennen);
    EXPECT_TRUE(intern::endecheck(kol, codeFuchs));
    EXPECT_EQ(kol.sits()[4].wertF, 3);
    EXPECT_EQ(kol.sits()[4].wertH, -3);
    intern::sits(kol)[4].wertF = 4;
    intern::sits(kol)[4].wertH = 40;
    erwarteEndGutschrift(4, -3, 3);
    EXPECT_EQ(screen.highscores, (std::vector<Liste>{Liste::highf}));
    EXPECT_EQ(leseStatistik().userFuchsSiege[2], 1);
}

// A draw counts as a finished game but as a win for neither side. With sw_spielende cleared, the
// records keep their values.
TEST_F(End, DrawByNoFoxMoveClearsSwSpielendeAndGivesNoCredits)
{
    intern::PC(kol) = 0;
    stellungen(5);
    keinZug(laufend);
    EXPECT_TRUE(intern::endecheck(kol, codeFuchs));
    EXPECT_EQ(kol.ergebnis(), 3);
    EXPECT_FALSE(kol.sw_spielende());
    EXPECT_EQ(kol.u_is_sieger(), "Nein");
    // Puts the newly recorded position back to the pattern, since the helper compares its index as
    // well.
    intern::sits(kol)[5].wertF = 5;
    intern::sits(kol)[5].wertH = 50;
    erwarteEndGutschrift(0, 0, 0);
    // The list is shown whatever the result; with sw_spielende cleared it takes nothing.
    EXPECT_EQ(screen.highscores, (std::vector<Liste>{Liste::highh}));
    const StatistikSatz s = leseStatistik();
    EXPECT_EQ(s.abgeschlossen, 1);
    EXPECT_EQ(s.pcFuchsSiege[0] + s.userHennenSiege[0], 0);
}

// The limit is tested after recording: 148 earlier positions plus this one make 149. The draw is
// set outside spielende, so no message appears and the winner stays blank, but the figures are
// still locked.
TEST_F(End, DrawAt149RecordedPositionsWithoutMessage)
{
    intern::PC(kol) = 0;
    stellungen(148);
    nachZug(laufend);
    EXPECT_TRUE(intern::endecheck(kol, codeHenne));
    EXPECT_EQ(kol.zugnummer(), 149);
    EXPECT_EQ(kol.ergebnis(), 3);
    EXPECT_TRUE(screen.messages.empty());
    EXPECT_EQ(kol.u_is_sieger(), "    ");
    EXPECT_TRUE(alleGesperrt());
    EXPECT_FALSE(kol.sw_spielende());
    intern::sits(kol)[148].wertF = 148;
    intern::sits(kol)[148].wertH = 1480;
    erwarteEndGutschrift(0, 0, 0);
    EXPECT_EQ(leseStatistik().abgeschlossen, 1);
}

// One position below the limit: 147 + 1 = 148 leaves the game running and the figures free.
TEST_F(End, NoDrawAt148RecordedPositions)
{
    intern::PC(kol) = 0;
    stellungen(147);
    nachZug(laufend);
    EXPECT_FALSE(intern::endecheck(kol, codeHenne));
    EXPECT_EQ(kol.zugnummer(), 148);
    EXPECT_EQ(kol.ergebnis(), 0);
    EXPECT_TRUE(alleFrei());
}

// The limit is applied after the decision by position. The hens' message and "Ja" have already
// been given, but the result is overwritten with 3 and sw_spielende cleared, so neither credits
// nor a win in the statistics follow.
TEST_F(End, DrawAt149StandsOverAWinShownOnTheSameMove)
{
    intern::PC(kol) = 0;
    stellungen(148);
    nachZug(zielVoll);
    EXPECT_TRUE(intern::endecheck(kol, codeHenne));
    EXPECT_EQ(screen.messages, (std::vector<std::string>{hennenSieg}));
    EXPECT_EQ(kol.u_is_sieger(), "Ja");
    EXPECT_EQ(kol.ergebnis(), 3);
    EXPECT_FALSE(kol.sw_spielende());
    intern::sits(kol)[148].wertF = 148;
    intern::sits(kol)[148].wertH = 1480;
    erwarteEndGutschrift(0, 0, 0);
    const StatistikSatz s = leseStatistik();
    EXPECT_EQ(s.abgeschlossen, 1);
    EXPECT_EQ(s.userHennenSiege[0], 0);
}

// The flag, not the returned value, triggers the end processing: the call returns false for a
// running game and still shows the saving label and counts a finished game.
TEST_F(End, EveryEndCheckRunsTheEndProcessingWhileSwSpielendeIsSet)
{
    intern::PC(kol) = 0;
    intern::sw_spielende(kol) = true;
    nachZug(laufend);
    EXPECT_FALSE(intern::endecheck(kol, codeHenne));
    EXPECT_EQ(screen.labelShows[Label::speichern_msg], 1);
    EXPECT_EQ(leseStatistik().abgeschlossen, 1);
}

// The statistics take over the number of new positions found by the learning store, so the store
// has to run first. It must also see the credits already added, because it writes them to the
// file.
TEST_F(End, LearningStoreRunsBeforeTheStatisticsWithTheFinalCredits)
{
    intern::PC(kol) = 0;
    intern::Staerke(kol) = 1;
    intern::Lernmodus(kol) = 1;
    intern::zugnummer(kol) = 0;
    // Two positions of a game the foxes win.
    nachZug(laufend);
    EXPECT_FALSE(intern::endecheck(kol, codeHenne));
    nachZug(achtHennen);
    EXPECT_TRUE(intern::endecheck(kol, codeFuchs));
    EXPECT_EQ(kol.neueZuege(), 2);

    // The expected file holds one entry for each position in order of play: its key, then the
    // foxes' and the hens' credit as 16-bit little-endian numbers. The first position was recorded
    // while the game was running and still gets 3 and -3, stored as 03 00 FD FF.
    std::vector<std::uint8_t> soll;
    for (const Bild* bild : {&laufend, &achtHennen}) {
        const Schluessel k = schluessel(brett(*bild));
        soll.insert(soll.end(), k.begin(), k.end());
        le16(soll, 3);  // wertF
        le16(soll, -3); // wertH
    }
    EXPECT_EQ(leseDatei("KV2.DAT"), soll);
    // Strength 1 stores in KV2.DAT; the other strength's file must not be created.
    EXPECT_FALSE(std::filesystem::exists("KV3.DAT"));
    const StatistikSatz s = leseStatistik();
    EXPECT_EQ(s.lernSpiele, 1);
    EXPECT_EQ(s.letzteNeueZuege, 2);
    EXPECT_EQ(s.bewerteteZuege, 2);
    EXPECT_EQ(s.pcFuchsSiege[1], 1);
    EXPECT_EQ(screen.log.back(), "highh");
    EXPECT_FALSE(screen.labelVisible(Label::speichern_msg));
}

} // namespace
} // namespace kolvara::test
