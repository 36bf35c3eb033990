// The must-jump rule: the check at the start of the computer hens' turn, the
// parking of a fox that failed to jump, the draw at the second offence and the
// re-insertion after the next fox jump.
#include "game/tests/recorder.h"

#include "game/mustjump.h"

namespace kolvara::test {
namespace {

// Positions are drawn as seven rows of text and compared with the state, messages and label log
// after a call. IsJump asks a bare Sprungpflicht about single places. The other tests work on a
// full game, where MustJump writes the live board and the position records together, because the
// rule judges the foxes by the position before their last move. Coordinates are (column, row) and
// a place is 7 * row + column, so (2, 2) is 16. Place 0, the blank top-left corner, is where a fox
// is parked. Tests that go through Timer1_Timer set pcZug to 1 first to make the hens' turn due.
const std::string haette = "Der Fuchs hätte springen können. Bis zum nächsten Sprung wird er vom Feld genommen.";
const std::string eingesetzt = "Der ausgeschlossene Fuchs wird wieder eingesetzt";
const std::string remis = "Remis: Die Hennen können ihr Ziel nicht erreichen.";

// The fox on (2, 2) could jump the hen on (2, 3); the other hens keep a game
// going (nine and more, none in the goal area) and give no fox a jump on the
// left half of the board.
constexpr Bild sprungMoeglich = "  .F.  "
                                "  ...  "
                                "..F...H"
                                "..H..HH"
                                "....HHH"
                                "  ..H  "
                                "  ..H  ";
// The same with the other fox parked.
constexpr Bild sprungMoeglichGeparkt = "F ...  "
                                       "  ...  "
                                       "..F...H"
                                       "..H..HH"
                                       "....HHH"
                                       "  ..H  "
                                       "  ..H  ";

// Fixture for the tests that need a whole game. Offence and RuleSkipped derive from it and add a
// parameter, the remaining tests use it directly with TEST_F.
class MustJump : public MitKol {
protected:
    void SetUp() override
    {
        MitKol::SetUp();
        intern::init(kol);
        intern::PC(kol) = 1;
    }

    // The live board shows the position after the foxes' last move, a step
    // from the position `vorher`; the two positions are the last two records.
    void nachFuchsschritt(const Bild& vorher, const Bild& jetzt)
    {
        // The board has to be set before the records are written, because the second record takes
        // its key from the live position.
        aufstellen(kol, jetzt);
        // The number of records in use: with 2, sits[0] and sits[1] are the last two, the older
        // one being the position in which a jump may have been missed.
        intern::zugnummer(kol) = 2;
        // This key comes from the picture and not from the live board, which already shows the
        // later position. The last value of both records is the jump flag. It is 0, so the last
        // move counts as a plain step and the check is due, not the re-insertion.
        intern::sits(kol)[0] = Situation{schluessel(brett(vorher)), 0, 0, 0};
        intern::sits(kol)[1] = Situation{schluessel(kol.ps()), 0, 0, 0};
    }
};

// ---- isjump ------------------------------------------------------------

struct SprungFall {
    const char* name;
    Bild bild;
    // Place number of the fox asked about, 7 * row + column. The tests split it again with % 7 and
    // / 7.
    int fuchs;
    bool soll;
};

// GoogleTest finds PrintTo by argument-dependent lookup, so it must stay in the namespace of the
// type it prints. Without it a failing case would be reported as raw bytes and not by its name.
void PrintTo(const SprungFall& f, std::ostream* os)
{
    *os << f.name;
}

// Needs no game: the parameter carries the picture, and the rule object is created in the test
// itself.
class IsJump : public ::testing::TestWithParam<SprungFall> {};

TEST_P(IsJump, OnTheWorkingBoard)
{
    const SprungFall& f = GetParam();
    Sprungpflicht regel;
    // The picture is written straight into the rule's working board, so the answer depends on this
    // position alone and not on any records.
    KolTestAccess::psfig(regel) = brett(f.bild);
    // The arguments are column first, then row: place 16 gives 16 % 7 = 2 and 16 / 7 = 2.
    EXPECT_EQ(regel.isjump(static_cast<std::int16_t>(f.fuchs % 7), static_cast<std::int16_t>(f.fuchs / 7)), f.soll);
}

// A jump needs a hen next to the fox, a line towards it and an empty place behind it. straightDown
// has all three: fox (2, 2), hen (2, 3), landing (2, 4). In diagonalOffTheLines the landing (1, 4)
// is free, but no diagonal line leaves (3, 2), while one leaves (2, 2) in diagonalOnALine.
// landingOffTheGrid would end in row -1, and landingOnACorner on the blanks (1, 5) and (5, 5),
// which lie inside the 7 by 7 grid but not on the board. A parked fox on place 0 has no jump.
INSTANTIATE_TEST_SUITE_P(Cases, IsJump,
                         ::testing::Values(SprungFall{"straightDown",
                                                      "  ...  "
                                                      "  ...  "
                                                      "..F...."
                                                      "..H...."
                                                      "......."
                                                      "  ...  "
                                                      "  ...  ",
                                                      platz(2, 2), true},
                                           SprungFall{"diagonalOffTheLines",
                                                      "  ...  "
                                                      "  ...  "
                                                      "...F..."
                                                      "..H...."
                                                      "......."
                                                      "  ...  "
                                                      "  ...  ",
                                                      platz(3, 2), false},
                                           SprungFall{"diagonalOnALine",
                                                      "  ...  "
                                                      "  ...  "
                                                      "..F...."
                                                      "...H..."
                                                      "......."
                                                      "  ...  "
                                                      "  ...  ",
                                                      platz(2, 2), true},
                                           SprungFall{"landingTaken",
                                                      "  ...  "
                                                      "  ...  "
                                                      "..F...."
                                                      "..H...."
                                                      "..H...."
                                                      "  ...  "
                                                      "  ...  ",
                                                      platz(2, 2), false},
                                           SprungFall{"landingOffTheGrid",
                                                      "  .H.  "
                                                      "  .F.  "
                                                      "......."
                                                      "......."
                                                      "......."
                                                      "  ...  "
                                                      "  ...  ",
                                                      platz(3, 1), false},
                                           SprungFall{"landingOnACorner",
                                                      "  ...  "
                                                      "  ...  "
                                                      "......."
                                                      "...F..."
                                                      "..H.H.."
                                                      "  ...  "
                                                      "  ...  ",
                                                      platz(3, 3), false},
                                           SprungFall{"sideways",
                                                      "  ...  "
                                                      "  ...  "
                                                      "......."
                                                      ".....HF"
                                                      "......."
                                                      "  ...  "
                                                      "  ...  ",
                                                      platz(6, 3), true},
                                           SprungFall{"parkedFox",
                                                      "F ...  "
                                                      "  ...  "
                                                      "..H...."
                                                      "......."
                                                      "......."
                                                      "  ...  "
                                                      "  ...  ",
                                                      0, false}),
                         [](const auto& fall) { return std::string(fall.param.name); });

// ---- the check ---------------------------------------------------------

// Both foxes could jump a hen below them.
constexpr Bild beideKoennen = "  ...  "
                              "  ...  "
                              "......."
                              "......."
                              "..F.F.."
                              "  H.H  "
                              "  ...  ";

// One step of the foxes and its expected outcome. The place in weg refers to the position after
// the step, since that is where the fox is taken from.
struct VerstossFall {
    const char* name;
    Bild vorher, jetzt; // the same hens, the foxes before and after a step
    int weg;            // the place of the fox taken off, -1 for none
};

void PrintTo(const VerstossFall& f, std::ostream* os)
{
    *os << f.name;
}

// Takes its parameter through WithParamInterface, because MustJump already brings in the
// GoogleTest base class. TestWithParam would add that base a second time.
class Offence : public MustJump, public ::testing::WithParamInterface<VerstossFall> {};

// The fox that could have jumped is found in the earlier position, but it is taken off in the
// later one by its slot, first or second fox. The expected place can therefore be one from which
// no jump was ever possible.
TEST_P(Offence, TakesOffTheFoxInTheSlotOfTheOneThatCouldHaveJumped)
{
    const VerstossFall& f = GetParam();
    nachFuchsschritt(f.vorher, f.jetzt);
    // Copies of the board and of the figures' places, taken before the call. They serve to show
    // that nothing changed, and to find out afterwards which fox had stood on the expected place.
    const Brett vorher = kol.ps();
    const auto plaetze = kol.figurPlatz();

    // Called directly and not through the hens' turn, so the expectations below see only what the
    // check changes and no hen's move covers it up.
    intern::sitsTopsfig(kol);
    EXPECT_FALSE(kol.fuchs_null());
    // Taking a fox off adds no record of its own. Only the draw at a second offence does, as the
    // test of the second offence shows.
    EXPECT_EQ(kol.zugnummer(), 2);
    if (f.weg < 0) {
        EXPECT_TRUE(screen.messages.empty());
        EXPECT_EQ(kol.ps(), vorher);
        EXPECT_EQ(kol.figurPlatz(), plaetze);
        return;
    }
    // The whole list is compared, so a second message or one in the wrong order fails as well.
    EXPECT_EQ(screen.messages, std::vector<std::string>{haette});
    // Either fox image may stand on the expected place, so the index is looked up in the places
    // saved before the call.
    const int fuchs = plaetze[0] == f.weg ? 0 : 1;
    // Index 1 was only assumed when index 0 did not match. If neither fox stood on the expected
    // place the case itself is wrong, and the checks below would look at the wrong figure.
    ASSERT_EQ(plaetze[fuchs], f.weg);
    EXPECT_EQ(kol.figurPlatz()[fuchs], 0);
    EXPECT_EQ(kol.figurPlatz()[1 - fuchs], plaetze[1 - fuchs]) << "the other fox stays";
    EXPECT_EQ(kol.ps()[0][0], codeFuchs);
    EXPECT_EQ(kol.ps()[f.weg % 7][f.weg / 7], codeLeer);
    // The parking is reported like a move, from the place the fox left to the corner (0, 0).
    EXPECT_EQ(kol.vonX(), f.weg % 7);
    EXPECT_EQ(kol.vonY(), f.weg / 7);
    EXPECT_EQ(kol.nachX(), 0);
    EXPECT_EQ(kol.nachY(), 0);
    EXPECT_TRUE(kol.figurSichtbar()[fuchs]) << "a parked fox stays visible";
}

// In movedFoxCouldHaveJumped the fox steps from (2, 2) to (1, 2) and is taken from (1, 2). Foxes
// are numbered by column first, then by row, which is why a step can swap the slots. If both could
// have jumped, the one that now stands in the higher row goes: (4, 3) before (2, 4), and (2, 3)
// before (4, 4). In equal rows, (2, 4) and (5, 4), it is the first fox. The two cases with -1 have
// the hen on (3, 4), next to neither fox, so nothing may change.
INSTANTIATE_TEST_SUITE_P(Cases, Offence,
                         ::testing::Values(VerstossFall{"otherFoxCouldHaveJumped",
                                                        "  ...  "
                                                        "  ...  "
                                                        "..F...."
                                                        "..H...."
                                                        "....F.."
                                                        "  ...  "
                                                        "  ...  ",
                                                        "  ...  "
                                                        "  ...  "
                                                        "..F...."
                                                        "..H...."
                                                        ".....F."
                                                        "  ...  "
                                                        "  ...  ",
                                                        platz(2, 2)},
                                           VerstossFall{"movedFoxCouldHaveJumped",
                                                        "  ...  "
                                                        "  ...  "
                                                        "..F.F.."
                                                        "..H...."
                                                        "......."
                                                        "  ...  "
                                                        "  ...  ",
                                                        "  ...  "
                                                        "  ...  "
                                                        ".F..F.."
                                                        "..H...."
                                                        "......."
                                                        "  ...  "
                                                        "  ...  ",
                                                        platz(1, 2)},
                                           // The fox on (3, 2) could have jumped and was the second fox; the step
                                           // of the other to (3, 3) makes that one the second fox now.
                                           VerstossFall{"stepChangesTheOrder",
                                                        "  ...  "
                                                        "  ...  "
                                                        "...FH.."
                                                        "..F...."
                                                        "......."
                                                        "  ...  "
                                                        "  ...  ",
                                                        "  ...  "
                                                        "  ...  "
                                                        "...FH.."
                                                        "...F..."
                                                        "......."
                                                        "  ...  "
                                                        "  ...  ",
                                                        platz(3, 3)},
                                           VerstossFall{"bothCouldSecondNowHigher", beideKoennen,
                                                        "  ...  "
                                                        "  ...  "
                                                        "......."
                                                        "....F.."
                                                        "..F...."
                                                        "  H.H  "
                                                        "  ...  ",
                                                        platz(4, 3)},
                                           VerstossFall{"bothCouldEqualRows", beideKoennen,
                                                        "  ...  "
                                                        "  ...  "
                                                        "......."
                                                        "......."
                                                        "..F..F."
                                                        "  H.H  "
                                                        "  ...  ",
                                                        platz(2, 4)},
                                           VerstossFall{"bothCouldFirstHigher", beideKoennen,
                                                        "  ...  "
                                                        "  ...  "
                                                        "......."
                                                        "..F...."
                                                        "....F.."
                                                        "  H.H  "
                                                        "  ...  ",
                                                        platz(2, 3)},
                                           VerstossFall{"nobodyCouldJump",
                                                        "  ...  "
                                                        "  ...  "
                                                        "..F.F.."
                                                        "......."
                                                        "...H..."
                                                        "  ...  "
                                                        "  ...  ",
                                                        "  ...  "
                                                        "  ...  "
                                                        "..F..F."
                                                        "......."
                                                        "...H..."
                                                        "  ...  "
                                                        "  ...  ",
                                                        -1},
                                           VerstossFall{"parkedAndTheOtherCouldNotJump",
                                                        "F ...  "
                                                        "  ...  "
                                                        "..F...."
                                                        "......."
                                                        "...H..."
                                                        "  ...  "
                                                        "  ...  ",
                                                        "F ...  "
                                                        "  ...  "
                                                        ".F....."
                                                        "......."
                                                        "...H..."
                                                        "  ...  "
                                                        "  ...  ",
                                                        -1}),
                         [](const auto& fall) { return std::string(fall.param.name); });

// ---- when the rule runs --------------------------------------------------

struct LaufFall {
    const char* name;
    // Number of position records. The check needs two of them to compare.
    std::int16_t zugnummer;
    // A value other than 0 switches off both halves of the rule, the check and the re-insertion.
    std::int16_t einzelzug;
    bool letzterZugSprung;
    const Bild* bild; // the foxes as now and before the last move
};

void PrintTo(const LaufFall& f, std::ostream* os)
{
    *os << f.name;
}

class RuleSkipped : public MustJump, public ::testing::WithParamInterface<LaufFall> {};

// The same picture serves as the earlier and the later position, and in it the fox on (2, 2) has a
// jump. A check that ran by mistake would therefore show its message and move a fox.
TEST_P(RuleSkipped, NeitherHalfRuns)
{
    const LaufFall& f = GetParam();
    nachFuchsschritt(*f.bild, *f.bild);
    // Must follow nachFuchsschritt, which sets the number to 2.
    intern::zugnummer(kol) = f.zugnummer;
    intern::Einzelzug(kol) = f.einzelzug;
    intern::sits(kol)[1].sprung = f.letzterZugSprung ? 1 : 0;
    const auto plaetze = kol.figurPlatz();

    // The whole hens' turn is run here, because the conditions for skipping the rule lie on the
    // way to the check and not only in it.
    intern::berechneHennen(kol);
    EXPECT_TRUE(screen.messages.empty());
    EXPECT_EQ(kol.figurPlatz()[0], plaetze[0]);
    EXPECT_EQ(kol.figurPlatz()[1], plaetze[1]);
    // No hen can reach (0, 0), since it is off the board. As the target of the last move it would
    // mean that a fox was parked.
    EXPECT_FALSE(kol.nachX() == 0 && kol.nachY() == 0) << "the hens moved";
}

// Each case takes away one condition. With 0 or 1 records there is no earlier position to judge.
// Single move mode stops the check in one case and, although the last move was a jump and a fox is
// parked, the re-insertion in the other. In the last case the jump rules out the check and there
// is no parked fox to bring back.
INSTANTIATE_TEST_SUITE_P(Cases, RuleSkipped,
                         ::testing::Values(LaufFall{"firstTurn", 0, 0, false, &sprungMoeglich},
                                           LaufFall{"oneRecord", 1, 0, false, &sprungMoeglich},
                                           LaufFall{"singleMoveMode", 2, 1, false, &sprungMoeglich},
                                           LaufFall{"singleMoveModeKeepsAFoxParked", 2, 1, true,
                                                    &sprungMoeglichGeparkt},
                                           LaufFall{"lastMoveAJumpAndNoFoxParked", 2, 0, true, &sprungMoeglich}),
                         [](const auto& fall) { return std::string(fall.param.name); });

// ---- through the timer ---------------------------------------------------

TEST_F(MustJump, FirstOffenceParksTheFoxAndTheHensMoveOn)
{
    // The fox on (3, 1) stepped there from (4, 1); the one on (2, 2) could have jumped.
    nachFuchsschritt("  ...  "
                     "  ..F  "
                     "..F...H"
                     "..H..HH"
                     "....HHH"
                     "  ..H  "
                     "  ..H  ",
                     "  ...  "
                     "  .F.  "
                     "..F...H"
                     "..H..HH"
                     "....HHH"
                     "  ..H  "
                     "  ..H  ");
    // Looked up before the turn, since afterwards the fox no longer stands on (2, 2).
    const int fuchs = figurAuf(kol, platz(2, 2));
    intern::pcZug(kol) = 1;
    kol.Timer1_Timer();

    EXPECT_EQ(screen.messages, std::vector<std::string>{haette});
    EXPECT_EQ(kol.figurPlatz()[fuchs], 0);
    EXPECT_TRUE(kol.figurSichtbar()[fuchs]);
    // The image may be up to 50 units away from the position of place 0 in either direction.
    EXPECT_LE(std::abs(screen.figur[fuchs].left - platzLeft(0)), 50) << "the image stands in the top-left corner";
    EXPECT_LE(std::abs(screen.figur[fuchs].top - platzTop(0)), 50);
    EXPECT_FALSE(kol.fuchs_null());
    EXPECT_EQ(kol.ergebnis(), 0);
    // The count goes from 2 to 3 for parking and hens' move together. The assertion also guards
    // the next line, which reads the third record.
    ASSERT_EQ(kol.zugnummer(), 3) << "one end check for the turn";
    const Schluessel& k = kol.sits()[2].pos;
    // Entries 7 to 10 of the key hold the two foxes as column and row, each with 64 added. The
    // parked fox on (0, 0) gives 64, 64 and the one on (3, 1) gives 67, 65. Column 0 sorts the
    // parked fox to the front.
    EXPECT_EQ((std::array<int, 4>{k[7], k[8], k[9], k[10]}), (std::array<int, 4>{64, 64, 64 + 3, 64 + 1}))
        << "the parked fox is the first fox of the key";
    // The turn label is shown before anything else happens and hidden last, so message, parking
    // and hens' move all fall between the two.
    EXPECT_EQ(screen.log.front(), "label+ h_zug");
    EXPECT_EQ(screen.log.back(), "label- h_zug");
}

TEST_F(MustJump, SecondOffenceEndsTheGameAsADrawWithoutAHenMove)
{
    // The fox on (2, 2) stepped to (1, 2) although it could have jumped, while the other is parked.
    nachFuchsschritt(sprungMoeglichGeparkt, "F ...  "
                                            "  ...  "
                                            ".F....H"
                                            "..H..HH"
                                            "....HHH"
                                            "  ..H  "
                                            "  ..H  ");
    const auto plaetze = kol.figurPlatz();
    intern::pcZug(kol) = 1;
    kol.Timer1_Timer();

    // The offence is announced first, as at the first one, and the draw follows it.
    EXPECT_EQ(screen.messages, (std::vector<std::string>{haette, remis}));
    // The end of the game shows in fuchs_null and in the result 3. There is no winner, and
    // sw_spielende stays false, so that flag alone does not tell that the game is over.
    EXPECT_TRUE(kol.fuchs_null());
    EXPECT_EQ(kol.ergebnis(), 3);
    EXPECT_EQ(kol.u_is_sieger(), "Nein");
    EXPECT_FALSE(kol.sw_spielende());
    EXPECT_EQ(kol.figurPlatz(), plaetze) << "the fox stays, no hen moves";
    // From 2 to 3. A hens' move with its own end check would have raised the number once more.
    EXPECT_EQ(kol.zugnummer(), 3) << "only the rule's own end check";
    // The move fields name the offending fox on (1, 2) and the corner as for a real parking,
    // although the fox stays where it is.
    EXPECT_EQ(kol.vonX(), 1);
    EXPECT_EQ(kol.vonY(), 2);
    EXPECT_EQ(kol.nachX(), 0);
    EXPECT_EQ(kol.nachY(), 0);
    EXPECT_FALSE(screen.labelVisible(Label::h_zug));
    EXPECT_EQ(screen.labelShows[Label::speichern_msg], 1);
    // Drag mode must be 0 for all 22 figures, foxes and hens alike.
    for (int i = 0; i < 22; ++i)
        EXPECT_EQ(kol.figurDragMode()[i], 0);

    // A hens' move still due is dropped.
    screen.clear();
    intern::pcZug(kol) = 1;
    kol.Timer1_Timer();
    // The timer adds no record and touches nothing on the screen, although pcZug was set again
    // after the end of the game.
    EXPECT_EQ(kol.zugnummer(), 3);
    EXPECT_TRUE(screen.log.empty());
}

// ---- re-insertion --------------------------------------------------------

TEST_F(MustJump, ReinsertionTakesTheFirstEmptyPlaceOfRowsTwoToSix)
{
    // The search goes column by column from the left and downwards in each column: 14, 21, 28 are
    // rows 2 to 4 of column 0. Columns 2 to 4 reach down to row 6, so column 2 gives 16, 23, 30,
    // 37, 44. That makes 27 places; the six in rows 0 and 1 are left out.
    const std::vector<int> reihe = {14, 21, 28, 15, 22, 29, 16, 23, 30, 37, 44, 17, 24, 31,
                                    38, 45, 18, 25, 32, 39, 46, 19, 26, 33, 20, 27, 34};
    // In round k the first k places of the list are taken, so the fox has to land on entry k. The
    // position is set up afresh each time, because the round before has moved the fox out of the
    // corner. The other fox stands on (3, 0), outside the list, and blocks none of its places.
    for (std::size_t k = 0; k < reihe.size(); ++k) {
        aufstellen(kol, "F .F.  "
                        "  ...  "
                        "......."
                        "......."
                        "......."
                        "  ...  "
                        "  ...  ");
        for (std::size_t j = 0; j < k; ++j)
            intern::ps(kol)[reihe[j] % 7][reihe[j] / 7] = codeHenne;
        // Two records with the jump flag set in the second: the state right after a fox has
        // jumped, in which a parked fox may return.
        intern::zugnummer(kol) = 2;
        intern::sits(kol)[1] = Situation{schluessel(kol.ps()), 0, 0, 1};
        // Messages pile up in the recorder. Without this the second round would already find two
        // of them.
        screen.clear();

        intern::fuchsEinsetzen(kol);
        EXPECT_EQ(kol.figurPlatz()[0], reihe[k]) << k << " places taken";
        EXPECT_EQ(kol.ps()[reihe[k] % 7][reihe[k] / 7], codeFuchs);
        // The corner has to be emptied as well, or the board would hold three foxes.
        EXPECT_EQ(kol.ps()[0][0], codeLeer);
        EXPECT_EQ(screen.messages, std::vector<std::string>{eingesetzt});
    }
}

// The jump over (3, 2) to the empty (3, 3) is open in both records, so only the jump flag of the
// last one keeps the check from running.
TEST_F(MustJump, AfterAFoxJumpTheParkedFoxComesBackAndNoCheckRuns)
{
    // The fox on (3, 1) could jump (3, 2) as well, but the last move was a jump.
    aufstellen(kol, "F ...  "
                    "  .F.  "
                    "H..H..H"
                    "H....HH"
                    "H...HHH"
                    "  ..H  "
                    "  ..H  ");
    intern::zugnummer(kol) = 2;
    intern::sits(kol)[0] = Situation{schluessel(kol.ps()), 0, 0, 0};
    intern::sits(kol)[1] = Situation{schluessel(kol.ps()), 0, 0, 1};

    intern::berechneHennen(kol);
    // Exactly one message: if the check had run too, its own text would stand in the list.
    EXPECT_EQ(screen.messages, std::vector<std::string>{eingesetzt});
    // Places 14, 21 and 28 in column 0 are held by hens, so the search goes on to the top of
    // column 1, which is (1, 2), place 15.
    EXPECT_EQ(kol.figurPlatz()[0], 15);
    EXPECT_EQ(kol.figurPlatz()[1], platz(3, 1));
    EXPECT_FALSE(kol.nachX() == 0 && kol.nachY() == 0) << "the hens moved after it";
}

// The parked fox may not return while the user can still go on jumping. The timer therefore runs
// twice, once during the sequence and once after it.
TEST_F(MustJump, ReinsertionAfterTheUsersJumpSequenceEnds)
{
    // The user's fox on (2, 2) jumps (2, 3) while the other fox is parked.
    aufstellen(kol, "F ...  "
                    "  ...  "
                    "HHF...."
                    "HHH...."
                    "HH..HHH"
                    "  ...  "
                    "  ...  ");
    intern::zugnummer(kol) = 2;
    intern::sits(kol)[1] = Situation{schluessel(kol.ps()), 0, 0, 0};
    intern::sperren(kol, 1);

    // Figure 1 is the fox on (2, 2); dropping it on (2, 4) takes the hen on (2, 3).
    kol.platz_DragDrop(platz(2, 4), 1);
    // No further jump is open from (2, 4), yet the sequence stays active until the user ends it.
    // Until then pcZug is 0 and the hens' turn is not due.
    ASSERT_TRUE(kol.sprungAktiv());
    EXPECT_EQ(kol.pcZug(), 0);
    // The jump was written as the third record with its flag set. That flag lets the fox return
    // later.
    EXPECT_EQ(kol.sits()[2].sprung, 1);
    kol.Timer1_Timer();
    // A timer tick during the sequence changes nothing, and the fox is still parked on place 0.
    EXPECT_TRUE(screen.messages.empty());
    EXPECT_EQ(kol.figurPlatz()[0], 0);

    // Pressing the mouse on a figure other than the jumping fox ends the sequence, so the next
    // tick runs the hens' turn.
    kol.figur_MouseDown(2);
    kol.Timer1_Timer();
    EXPECT_EQ(screen.messages, std::vector<std::string>{eingesetzt});
    EXPECT_EQ(kol.figurPlatz()[0], platz(2, 2)) << "place 16, left by the jumping fox";
    // The jump took the number from 2 to 3 and the hens' turn to 4. The re-insertion adds no
    // record of its own.
    EXPECT_EQ(kol.zugnummer(), 4);
}

} // namespace
} // namespace kolvara::test
