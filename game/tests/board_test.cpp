// The board model, the line tests, the figure lookup, the screen positions
// and the game set-up with its settings file.
#include "game/tests/recorder.h"

#include "game/settings.h"

namespace kolvara::test {
namespace {

// The index is the figure number, the value its place 7 * y + x. Figures 0 and 1 are the foxes on
// (2, 2) and (4, 2); the hens follow row by row, from 21 = (0, 3) to 46 = (4, 6).
constexpr std::array<std::int16_t, 22> startPlaetze = {16, 18, 21, 22, 23, 24, 25, 26, 27, 28, 29,
                                                       30, 31, 32, 33, 34, 37, 38, 39, 44, 45, 46};

using Board = MitKol;

TEST_F(Board, InitWritesStartPositionPlacesAndValueTables)
{
    intern::init(kol);
    EXPECT_EQ(codeLeer, 1);
    EXPECT_EQ(codeHenne, 2);
    EXPECT_EQ(codeFuchs, 3);
    EXPECT_EQ(kol.ps(), brett(startBild));
    for (int i = 0; i < 22; ++i)
        EXPECT_EQ(kol.figurPlatz()[i], startPlaetze[i]) << "figure " << i;

    // Places and board agree: every figure stands on a cell with its code.
    for (int i = 0; i < 22; ++i) {
        // A place number splits into column p % 7 and row p / 7, and the board takes the column
        // first: figure 1 on place 18 is found at ps[4][2].
        const int p = kol.figurPlatz()[i];
        EXPECT_EQ(kol.ps()[p % 7][p / 7], i < 2 ? 3 : 2) << "figure " << i;
    }
    // The value tables are filled: the hens of the start position are worth 217.
    intern::PC(kol) = 0;
    EXPECT_EQ(intern::punkte(kol), 217);
}

// ---- The value tables, by what their values mean ----------------------------

bool istPlatz(int x, int y)
{
    // Only the upper bounds are tested: (-1, 3) would count as a place. Callers that add a step
    // must therefore ask korrekt first and let && stop before this call.
    return x < 7 && y < 7 && !((x < 2 || x > 4) && (y < 2 || y > 4));
}

// The sum of a table over the cells that hold a hen.
int hennenSumme(const Brett& tafel, const Brett& feld)
{
    // Sums over the cross and the corners alike; a corner never holds codeHenne on a board from
    // brett, so it adds nothing.
    int s = 0;
    for (int x = 0; x < 7; ++x)
        for (int y = 0; y < 7; ++y)
            if (feld[x][y] == codeHenne)
                s += tafel[x][y];
    return s;
}

TEST(ValueTables, ZeroOutsideTheCrossAndAHenIsWorthSomethingOnEveryPlace)
{
    const Wertetafeln t = wertetafeln();
    // The loops run to 7, one past the last column and row, because the tables have entries there
    // as well and those must be 0 too.
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y) {
            SCOPED_TRACE("(" + std::to_string(x) + ", " + std::to_string(y) + ")");
            if (!istPlatz(x, y)) {
                EXPECT_EQ(t.beuteWert[x][y], 0);
                EXPECT_EQ(t.hennenWert[x][y], 0);
                EXPECT_EQ(t.fuchsWert[x][y], 0);
                continue;
            }
            EXPECT_GT(t.beuteWert[x][y], 0);
            EXPECT_GT(t.hennenWert[x][y], 0);
            // A fox place may be worth 0, unlike a hen's, because fox values are used as
            // differences between two places.
            EXPECT_GE(t.fuchsWert[x][y], 0);
        }
}

// A position and its mirror image share one record of the learning memory.
TEST(ValueTables, TheSameForAPositionAndItsMirrorImage)
{
    const Wertetafeln t = wertetafeln();
    // Mirroring is left to right only: column x is compared with column 6 - x in the same row, for
    // example (2, 0) with (4, 0). Top and bottom are not alike, as the next test shows.
    for (const Brett* tafel : {&t.beuteWert, &t.hennenWert, &t.fuchsWert})
        for (int x = 0; x < 7; ++x)
            for (int y = 0; y < 7; ++y)
                EXPECT_EQ((*tafel)[x][y], (*tafel)[6 - x][y]) << "(" << x << ", " << y << ")";
}

TEST(ValueTables, AHenIsWorthMoreTheNearerTheTop)
{
    const Wertetafeln t = wertetafeln();
    // fuchsWert is left out, since it does not fall from top to bottom: (3, 0) is worth 2 and (3,
    // 1) is worth 9.
    for (const Brett* tafel : {&t.beuteWert, &t.hennenWert})
        for (int x = 0; x < 7; ++x)
            for (int y = 0; y + 1 < 7; ++y)
                if (istPlatz(x, y) && istPlatz(x, y + 1)) {
                    // Neighbours in a column may be equal, so a hen's step forward never lowers
                    // the sum but need not raise it.
                    EXPECT_GE((*tafel)[x][y], (*tafel)[x][y + 1]) << "(" << x << ", " << y << ")";
                }
    // Only the middle of the top row is worth less than its neighbours.
    EXPECT_EQ(t.hennenWert[3][0], 78);
    EXPECT_EQ(t.hennenWert[2][0], 80);
    EXPECT_EQ(t.hennenWert[4][0], 80);
}

TEST(ValueTables, HenSumsFromTheStartToTwentyHensAtTheTop)
{
    const Wertetafeln t = wertetafeln();
    EXPECT_EQ(hennenSumme(t.hennenWert, brett(startBild)), 217);
    // The hen leaves (3, 3), worth 20, for (3, 2), worth 40, so the sum rises from 217 to 237.
    EXPECT_EQ(hennenSumme(t.hennenWert, brett(ersterHennenzugBild)), 217 - 20 + 40);
    // Twenty hens as high as they go: 640 minus this is the fox player's lowest score.
    EXPECT_EQ(hennenSumme(t.hennenWert, brett("  HHH  "
                                              "  HHH  "
                                              "HHHHHHH"
                                              "HHHHHHH"
                                              "......."
                                              "  ...  "
                                              "  ...  ")),
              812);
}

// Every step of a fox onto an empty neighbour is worth 3 to 17 as a plain
// step, so a fox that can step always offers the chooser a move; every jump
// is worth at least 1, so a jump's value says that it exists.
TEST(ValueTables, EveryFoxStepAndJumpHasAValueAboveZero)
{
    const Wertetafeln t = wertetafeln();
    // Both start far outside the expected 3 to 17, so the first step found replaces them.
    int kleinster = 1000, groesster = -1000;
    int sprungMin = 1000;
    for (std::int16_t x = 0; x < 7; ++x)
        for (std::int16_t y = 0; y < 7; ++y) {
            if (!istPlatz(x, y))
                continue;
            // a and b run over the eight directions and the null step; korrekt refuses the null
            // step, so standing still counts neither as a step nor as a jump.
            for (std::int16_t a = -1; a <= 1; ++a)
                for (std::int16_t b = -1; b <= 1; ++b) {
                    // The order matters: korrekt keeps the target inside the grid, and only then
                    // may istPlatz and the table index use it.
                    if (korrekt(x, y, a, b) && istPlatz(x + a, y + b)) {
                        // The 10 lifts the difference of two fox places above zero: from (3, 1) to
                        // (3, 0) it is 2 - 9 = -7, which becomes 3.
                        const int w = t.fuchsWert[x + a][y + b] - t.fuchsWert[x][y] + 10;
                        kleinster = std::min(kleinster, w);
                        groesster = std::max(groesster, w);
                    }
                    // For a jump korrekt gets the doubled step, so it checks the landing cell
                    // against the grid. istPlatz must then hold for the jumped cell and the
                    // landing cell, since either may lie in a corner. The value is the prey's
                    // worth plus the change of fox place, without the 10 of a plain step.
                    if (korrekt(x, y, static_cast<std::int16_t>(2 * a), static_cast<std::int16_t>(2 * b)) &&
                        istPlatz(x + a, y + b) && istPlatz(x + 2 * a, y + 2 * b))
                        sprungMin = std::min(sprungMin, t.beuteWert[x + a][y + b] - t.fuchsWert[x][y] +
                                                            t.fuchsWert[x + 2 * a][y + 2 * b]);
                }
        }
    EXPECT_EQ(kleinster, 2 - 9 + 10) << "from (3, 1) to (3, 0)";
    EXPECT_EQ(groesster, 9 - 2 + 10) << "back";
    EXPECT_GE(sprungMin, 1);
}

TEST_F(Board, InitResetsGameFields)
{
    // The first init gives a valid position; the fields are then spoiled one by one, so that the
    // second init has something to reset.
    intern::init(kol);
    intern::score(kol) = 99;
    intern::u_is_sieger(kol) = "Ja";
    intern::fuchs_null(kol) = true;
    intern::sw_spielende(kol) = true;
    intern::vonX(kol) = intern::vonY(kol) = intern::nachX(kol) = intern::nachY(kol) = 3;
    intern::zugnummer(kol) = 12;
    intern::sprungAktiv(kol) = true;
    intern::ps(kol)[0][0] = codeLeer; // a parked fox has been put back
    intern::ps(kol)[3][3] = codeLeer;
    intern::figurPlatz(kol)[0] = 0;

    intern::init(kol);
    EXPECT_EQ(kol.score(), 0);
    // The reset value is four blanks, not an empty string.
    EXPECT_EQ(kol.u_is_sieger(), "    ");
    EXPECT_FALSE(kol.fuchs_null());
    EXPECT_FALSE(kol.sw_spielende());
    EXPECT_EQ(kol.vonX(), 0);
    EXPECT_EQ(kol.vonY(), 0);
    EXPECT_EQ(kol.nachX(), 0);
    EXPECT_EQ(kol.nachY(), 0);
    EXPECT_EQ(kol.zugnummer(), 0);
    EXPECT_FALSE(kol.sprungAktiv());
    // Compares the corners too: brett leaves them at 0, so the codeLeer written to [0][0] above
    // must be gone as well.
    EXPECT_EQ(kol.ps(), brett(startBild));
    EXPECT_EQ(kol.figurPlatz()[0], 16);
}

TEST_F(Board, InitLeavesWhatTheFlowOwns)
{
    // Each value set after this first init differs from what a reset would plausibly leave, so a
    // field that the second init touches shows up.
    intern::init(kol);
    intern::pcZug(kol) = 2;
    intern::ergebnis(kol) = 1;
    intern::sprungX(kol) = 4;
    intern::sprungY(kol) = 6;
    intern::neueZuege(kol) = 17;
    intern::sits(kol)[0].wertH = 5;
    intern::figurLeft(kol)[4] = 1234;
    intern::figurSichtbar(kol)[4] = false;
    intern::figurDragMode(kol)[4] = 0;
    screen.panel[3] = "Punkte: 12";
    screen.showLabel(Label::spr_msg, true);
    // Empties the log, so that the check at the end sees only what the second init does. The panel
    // text and the visible label outlast the clearing and are still checked below.
    screen.clear();

    intern::init(kol);
    EXPECT_EQ(kol.pcZug(), 2);
    EXPECT_EQ(kol.ergebnis(), 1);
    EXPECT_EQ(kol.sprungX(), 4);
    EXPECT_EQ(kol.sprungY(), 6);
    EXPECT_EQ(kol.neueZuege(), 17);
    EXPECT_EQ(kol.sits()[0].wertH, 5);
    EXPECT_EQ(kol.figurLeft()[4], 1234);
    EXPECT_FALSE(kol.figurSichtbar()[4]);
    EXPECT_EQ(kol.figurDragMode()[4], 0);
    EXPECT_EQ(screen.panel[3], "Punkte: 12");
    EXPECT_TRUE(screen.labelVisible(Label::spr_msg));
    EXPECT_TRUE(screen.log.empty()) << screen.log.front();
}

TEST_F(Board, MissingSettingsFileIsCreatedEmptyAndGivesDefaults)
{
    // Set to nonzero values first, so that the zeros below prove that init replaced them and did
    // not just leave them alone.
    intern::PC(kol) = 2;
    intern::Staerke(kol) = 2;
    intern::Lernmodus(kol) = 1;
    intern::Einzelzug(kol) = 1;
    intern::init(kol);
    EXPECT_TRUE(std::filesystem::exists("KV.INI"));
    EXPECT_EQ(std::filesystem::file_size("KV.INI"), 0u);
    EXPECT_EQ(kol.PC(), 0);
    EXPECT_EQ(kol.Staerke(), 0);
    EXPECT_EQ(kol.Lernmodus(), 0);
    EXPECT_EQ(kol.Einzelzug(), 0);
    EXPECT_EQ(screen.panel[1], "PC spielt Fuchs");
    EXPECT_EQ(screen.panel[2], "Spielstärke 1");
    EXPECT_EQ(screen.panel[3], "");
}

// The bytes written to the settings file and the four values that init must take from them.
struct EinstellFall {
    std::vector<std::uint8_t> datei;
    Einstellsatz soll;
};

class SettingsFile : public MitKol, public ::testing::WithParamInterface<EinstellFall> {};

TEST_P(SettingsFile, InitReadsRecordOneWhenTheFileHoldsAtLeastFiveBytes)
{
    schreibeDatei("KV.INI", GetParam().datei);
    // 7 occurs in none of the expected records, so a field that init failed to set cannot pass by
    // chance.
    intern::PC(kol) = intern::Staerke(kol) = intern::Lernmodus(kol) = intern::Einzelzug(kol) = 7;
    intern::init(kol);
    const Einstellsatz& soll = GetParam().soll;
    EXPECT_EQ(kol.PC(), soll.PC);
    EXPECT_EQ(kol.Staerke(), soll.Staerke);
    EXPECT_EQ(kol.Lernmodus(), soll.Lernmodus);
    EXPECT_EQ(kol.Einzelzug(), soll.Einzelzug);
    // Reading never changes the file.
    EXPECT_EQ(leseDatei("KV.INI"), GetParam().datei);
}

// The record is four 16-bit numbers, low byte first, in the order PC, Staerke, Lernmodus,
// Einzelzug. Four bytes already hold two whole numbers and still give the defaults; the fifth
// makes the record count. With the six bytes 1, 0, 2, 0, 1, 1 Lernmodus is 1 + 256 = 257, which
// shows that values are taken without a range check.
INSTANTIATE_TEST_SUITE_P(
    Lengths, SettingsFile,
    ::testing::Values(EinstellFall{{}, {0, 0, 0, 0}}, EinstellFall{{1}, {0, 0, 0, 0}},
                      EinstellFall{{1, 0, 2, 0}, {0, 0, 0, 0}},
                      // 5 to 7 bytes hold record 1; the missing bytes read as 0.
                      EinstellFall{{1, 0, 2, 0, 1}, {1, 2, 1, 0}}, EinstellFall{{1, 0, 2, 0, 1, 1}, {1, 2, 257, 0}},
                      EinstellFall{{2, 0, 1, 0, 0, 0, 1}, {2, 1, 0, 1}},
                      EinstellFall{{1, 0, 2, 0, 1, 0, 0, 0}, {1, 2, 1, 0}},
                      EinstellFall{{0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 1, 0}, {-1, -1, 0, 1}},
                      EinstellFall{{5, 0, 3, 0, 9, 0, 0x34, 0x12}, {5, 3, 9, 0x1234}},
                      // A longer file is read only as far as record 1.
                      EinstellFall{{0, 0, 1, 0, 1, 0, 1, 0, 9, 9, 9, 9}, {0, 1, 1, 1}},
                      EinstellFall{{2, 0, 2, 0, 0, 0, 0, 0, 1, 0, 1, 0, 1, 0, 1, 0}, {2, 2, 0, 0}}));

struct PanelFall {
    std::int16_t PC, Staerke;
    const char* panel1;
    const char* panel2;
};

class SettingsPanels : public MitKol, public ::testing::WithParamInterface<PanelFall> {};

TEST_P(SettingsPanels, InitWritesPanelsOneAndTwoAndKeepsThemForValuesOutOfRange)
{
    // Marker texts: a panel that still shows one afterwards was not written.
    screen.panel[1] = "vorher 1";
    screen.panel[2] = "vorher 2";
    screen.panel[3] = "vorher 3";
    std::vector<std::uint8_t> datei;
    le16(datei, GetParam().PC);
    le16(datei, GetParam().Staerke);
    // Lernmodus and Einzelzug complete the record to 8 bytes; neither has a panel here.
    le16(datei, 0);
    le16(datei, 0);
    schreibeDatei("KV.INI", datei);
    intern::init(kol);
    EXPECT_EQ(kol.PC(), GetParam().PC);
    EXPECT_EQ(kol.Staerke(), GetParam().Staerke);
    EXPECT_EQ(screen.panel[1], GetParam().panel1);
    EXPECT_EQ(screen.panel[2], GetParam().panel2);
    EXPECT_EQ(screen.panel[3], "vorher 3");
}

// PC and Staerke have texts for 0 to 2, and the strength is shown one higher than it is stored.
// The last two cases lie just above and below these ranges: the numbers are still taken over, but
// the panels stay as they were.
INSTANTIATE_TEST_SUITE_P(Values, SettingsPanels,
                         ::testing::Values(PanelFall{0, 0, "PC spielt Fuchs", "Spielstärke 1"},
                                           PanelFall{1, 2, "PC spielt Hennen", "Spielstärke 3"},
                                           PanelFall{2, 1, "PC spielt Fuchs und Hennen", "Spielstärke 2"},
                                           PanelFall{5, 3, "vorher 1", "vorher 2"},
                                           PanelFall{-1, -1, "vorher 1", "vorher 2"}));

TEST_F(Board, SettingsTakenOverFromTheDialogApplyAreStoredAndShown)
{
    kol.Form_Load();
    // Panel 3 must survive the change of settings, so it gets a text that can be recognised.
    screen.panel[3] = "Punkte: 12";
    kol.einstellungenUebernehmen({1, 2, 1, 0});
    EXPECT_EQ((std::array<int, 4>{kol.PC(), kol.Staerke(), kol.Lernmodus(), kol.Einzelzug()}),
              (std::array<int, 4>{1, 2, 1, 0}));
    // The file is compared byte by byte, which fixes the field order and the low byte first; 2 for
    // Staerke appears as 2, 0.
    EXPECT_EQ(leseDatei("KV.INI"), (std::vector<std::uint8_t>{1, 0, 2, 0, 1, 0, 0, 0}));
    EXPECT_EQ(screen.panel[1], "PC spielt Hennen");
    EXPECT_EQ(screen.panel[2], "Spielstärke 3");
    EXPECT_EQ(screen.panel[3], "Punkte: 12");

    // A combo box without a selection gives -1: taken and stored as it is,
    // while the panels keep their texts.
    kol.einstellungenUebernehmen({-1, -1, 0, 1});
    EXPECT_EQ((std::array<int, 4>{kol.PC(), kol.Staerke(), kol.Lernmodus(), kol.Einzelzug()}),
              (std::array<int, 4>{-1, -1, 0, 1}));
    // -1 is stored as 0xFF, 0xFF, the same form that the file test above reads back as -1.
    EXPECT_EQ(leseDatei("KV.INI"), (std::vector<std::uint8_t>{0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 1, 0}));
    EXPECT_EQ(screen.panel[1], "PC spielt Hennen");
    EXPECT_EQ(screen.panel[2], "Spielstärke 3");
}

TEST(Lines, GeradeZahl)
{
    EXPECT_TRUE(geradeZahl(0));
    EXPECT_TRUE(geradeZahl(4));
    // Negative numbers need their own cases: in C++ -3 % 2 is -1, so a test for a remainder of 1
    // would take -3 for even.
    EXPECT_TRUE(geradeZahl(-2));
    EXPECT_FALSE(geradeZahl(5));
    EXPECT_FALSE(geradeZahl(-3));
}

// A start cell (x, y), a step (a, b) and whether korrekt must accept it.
struct KorrektFall {
    std::int16_t x, y, a, b;
    bool soll;
};

class Korrekt : public ::testing::TestWithParam<KorrektFall> {};

TEST_P(Korrekt, StepStaysInsideTheGridAndOnALine)
{
    const auto& f = GetParam();
    EXPECT_EQ(korrekt(f.x, f.y, f.a, f.b), f.soll);
}

// Diagonals exist only where x + y is even: (2, 2) has the sum 4 and allows (1, 1), (3, 2) has the
// sum 5 and allows only straight steps. The same holds for doubled steps, so (2, 2) is allowed
// from (4, 4) and refused from (3, 4). From (2, 1) the step (-1, 0) is accepted although it ends
// on the corner cell (1, 1), which is why callers add their own test for the cross.
INSTANTIATE_TEST_SUITE_P(
    Cases, Korrekt,
    ::testing::Values(KorrektFall{2, 2, 1, 1, true}, KorrektFall{3, 2, 1, 1, false}, KorrektFall{3, 2, 1, 0, true},
                      KorrektFall{3, 2, 0, -1, true}, KorrektFall{3, 3, -1, -1, true}, KorrektFall{2, 3, 1, -1, false},
                      KorrektFall{2, 2, 0, 0, false}, KorrektFall{6, 3, 1, 0, false}, KorrektFall{0, 3, -1, 0, false},
                      KorrektFall{3, 0, 0, -1, false}, KorrektFall{3, 6, 0, 1, false}, KorrektFall{4, 4, 2, 2, true},
                      KorrektFall{3, 4, 2, 2, false}, KorrektFall{4, 2, -2, 0, true}, KorrektFall{4, 5, 2, 2, false},
                      // The cells themselves and the step's length are the callers' business.
                      KorrektFall{2, 1, -1, 0, true}, KorrektFall{2, 2, 1, 2, true}));

TEST_F(Board, FigurIndexFindsTheLowestFigureOnAPlace)
{
    intern::init(kol);
    EXPECT_EQ(intern::figur_index(kol, 16), std::optional<std::int16_t>(0));
    EXPECT_EQ(intern::figur_index(kol, 18), std::optional<std::int16_t>(1));
    EXPECT_EQ(intern::figur_index(kol, 21), std::optional<std::int16_t>(2));
    EXPECT_EQ(intern::figur_index(kol, 46), std::optional<std::int16_t>(21));
    EXPECT_EQ(intern::figur_index(kol, 17), std::nullopt);
    // At the start no figure is off the board, so place 0 has no figure.
    EXPECT_EQ(intern::figur_index(kol, 0), std::nullopt);

    // Figures taken off share place 0, so a lookup there can match several. The lowest number
    // wins: first 7, then 1 once 3 and 1 have joined it.
    intern::figurPlatz(kol)[7] = 0; // hen 7 captured
    EXPECT_EQ(intern::figur_index(kol, 0), std::optional<std::int16_t>(7));
    intern::figurPlatz(kol)[3] = 0;
    intern::figurPlatz(kol)[1] = 0; // fox 1 taken off
    EXPECT_EQ(intern::figur_index(kol, 0), std::optional<std::int16_t>(1));
}

TEST(ScreenPositions, PlaceImages)
{
    // The usual left edge of each column; the map lists the places whose image deviates from it,
    // for example place 39 in column 4 with 3555 instead of 3560.
    constexpr int spalte[7] = {170, 1000, 1860, 2730, 3560, 4420, 5280};
    const std::map<int, int> anders = {{0, 165},   {7, 165},   {42, 165},  {1, 1005},  {36, 1005},
                                       {43, 1005}, {39, 3555}, {26, 4440}, {47, 4440}, {40, 4425}};
    // Runs over corner numbers as well: they have positions too, and place 0 is where a parked fox
    // stands.
    for (int n = 0; n < 49; ++n) {
        const auto it = anders.find(n);
        EXPECT_EQ(platzLeft(n), it != anders.end() ? it->second : spalte[n % 7]) << "place " << n;
        EXPECT_EQ(platzTop(n), 240 + 840 * (n / 7)) << "place " << n;
    }
    EXPECT_EQ(platzTop(48), 5280);
}

TEST(ScreenPositions, DesignPositionsOfTheFigures)
{
    // Keyed by figure number, not by place: figure 1 starts on place 18, whose image is at 3560,
    // but its design position is 3550. Figures not listed sit exactly on their place image.
    const std::map<int, std::pair<int, int>> anders = {{1, {3550, 1920}}, {3, {1005, 2760}},  {6, {3555, 2760}},
                                                       {7, {4420, 2760}}, {13, {3550, 3600}}, {14, {4425, 3600}},
                                                       {18, {3560, 4440}}};
    for (int i = 0; i < 22; ++i) {
        const int p = startPlaetze[i];
        const auto it = anders.find(i);
        const std::pair<int, int> soll = it != anders.end() ? it->second : std::pair{platzLeft(p), platzTop(p)};
        EXPECT_EQ(designLeft(i), soll.first) << "figure " << i;
        EXPECT_EQ(designTop(i), soll.second) << "figure " << i;
        // The largest gap is figure 7 on place 26: 4420 against 4440, just the 20 allowed.
        EXPECT_LE(std::abs(designLeft(i) - platzLeft(p)), 20) << "figure " << i;
    }
}

} // namespace
} // namespace kolvara::test
