// The board model, the line tests, the figure lookup, the screen positions
// and the game set-up with its settings file.
#include "game/tests/recorder.h"

#include "game/settings.h"

namespace kolvara::test {
namespace {

using Tabelle = std::int16_t[7][7]; // [y][x], rows from the top

void erwarteTabelle(const Brett& b, const Tabelle& t, const char* name)
{
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y) {
            const int soll = (x < 7 && y < 7) ? t[y][x] : 0;
            EXPECT_EQ(b[x][y], soll) << name << " at (" << x << ", " << y << ")";
        }
}

constexpr Tabelle startBrett = {
    {0, 0, 1, 1, 1, 0, 0}, {0, 0, 1, 1, 1, 0, 0}, {1, 1, 3, 1, 3, 1, 1}, {2, 2, 2, 2, 2, 2, 2},
    {2, 2, 2, 2, 2, 2, 2}, {0, 0, 2, 2, 2, 0, 0}, {0, 0, 2, 2, 2, 0, 0},
};
constexpr Tabelle beute = {
    {0, 0, 12, 12, 12, 0, 0}, {0, 0, 11, 11, 11, 0, 0}, {6, 8, 10, 10, 10, 8, 6}, {6, 8, 8, 8, 8, 8, 6},
    {6, 6, 6, 6, 6, 6, 6},    {0, 0, 4, 4, 4, 0, 0},    {0, 0, 2, 2, 2, 0, 0},
};
constexpr Tabelle hennen = {
    {0, 0, 80, 78, 80, 0, 0},     {0, 0, 60, 60, 60, 0, 0}, {33, 36, 40, 40, 40, 36, 33},
    {18, 20, 20, 20, 20, 20, 18}, {9, 9, 9, 9, 9, 9, 9},    {0, 0, 4, 4, 4, 0, 0},
    {0, 0, 2, 2, 2, 0, 0},
};
constexpr Tabelle fuchs = {
    {0, 0, 4, 2, 4, 0, 0}, {0, 0, 4, 9, 4, 0, 0}, {4, 4, 8, 6, 8, 4, 4}, {2, 5, 6, 6, 6, 5, 2},
    {2, 1, 5, 3, 5, 1, 2}, {0, 0, 1, 2, 1, 0, 0}, {0, 0, 2, 0, 2, 0, 0},
};

constexpr std::array<std::int16_t, 22> startPlaetze = {16, 18, 21, 22, 23, 24, 25, 26, 27, 28, 29,
                                                       30, 31, 32, 33, 34, 37, 38, 39, 44, 45, 46};

using Board = MitKol;

TEST_F(Board, InitWritesStartPositionPlacesAndValueTables)
{
    intern::init(kol);
    EXPECT_EQ(codeLeer, 1);
    EXPECT_EQ(codeHenne, 2);
    EXPECT_EQ(codeFuchs, 3);
    erwarteTabelle(kol.ps(), startBrett, "ps");
    erwarteTabelle(wertetafeln().beuteWert, beute, "beuteWert");
    erwarteTabelle(wertetafeln().hennenWert, hennen, "hennenWert");
    erwarteTabelle(wertetafeln().fuchsWert, fuchs, "fuchsWert");
    for (int i = 0; i < 22; ++i)
        EXPECT_EQ(kol.figurPlatz()[i], startPlaetze[i]) << "figure " << i;

    // Places and board agree: every figure stands on a cell with its code.
    for (int i = 0; i < 22; ++i) {
        const int p = kol.figurPlatz()[i];
        EXPECT_EQ(kol.ps()[p % 7][p / 7], i < 2 ? 3 : 2) << "figure " << i;
    }
    int summe = 0;
    for (int x = 0; x < 7; ++x)
        for (int y = 0; y < 7; ++y)
            if (kol.ps()[x][y] == 2)
                summe += wertetafeln().hennenWert[x][y];
    EXPECT_EQ(summe, 217);
}

TEST_F(Board, InitResetsGameFields)
{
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
    EXPECT_EQ(kol.u_is_sieger(), "    ");
    EXPECT_FALSE(kol.fuchs_null());
    EXPECT_FALSE(kol.sw_spielende());
    EXPECT_EQ(kol.vonX(), 0);
    EXPECT_EQ(kol.vonY(), 0);
    EXPECT_EQ(kol.nachX(), 0);
    EXPECT_EQ(kol.nachY(), 0);
    EXPECT_EQ(kol.zugnummer(), 0);
    EXPECT_FALSE(kol.sprungAktiv());
    erwarteTabelle(kol.ps(), startBrett, "ps");
    EXPECT_EQ(kol.figurPlatz()[0], 16);
}

TEST_F(Board, InitLeavesWhatTheFlowOwns)
{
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

struct EinstellFall {
    std::vector<std::uint8_t> datei;
    Einstellsatz soll;
};

class SettingsFile : public MitKol, public ::testing::WithParamInterface<EinstellFall> {};

TEST_P(SettingsFile, InitReadsRecordOneWhenTheFileHoldsAtLeastFiveBytes)
{
    schreibeDatei("KV.INI", GetParam().datei);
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

INSTANTIATE_TEST_SUITE_P(
    Lengths, SettingsFile,
    ::testing::Values(
        EinstellFall{{}, {0, 0, 0, 0}},
        EinstellFall{{1}, {0, 0, 0, 0}},
        EinstellFall{{1, 0, 2, 0}, {0, 0, 0, 0}},
        // 5 to 7 bytes hold record 1; the missing bytes read as 0.
        EinstellFall{{1, 0, 2, 0, 1}, {1, 2, 1, 0}},
        EinstellFall{{1, 0, 2, 0, 1, 1}, {1, 2, 257, 0}},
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
    screen.panel[1] = "vorher 1";
    screen.panel[2] = "vorher 2";
    screen.panel[3] = "vorher 3";
    std::vector<std::uint8_t> datei;
    le16(datei, GetParam().PC);
    le16(datei, GetParam().Staerke);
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

INSTANTIATE_TEST_SUITE_P(Values, SettingsPanels,
                         ::testing::Values(PanelFall{0, 0, "PC spielt Fuchs", "Spielstärke 1"},
                                           PanelFall{1, 2, "PC spielt Hennen", "Spielstärke 3"},
                                           PanelFall{2, 1, "PC spielt Fuchs und Hennen", "Spielstärke 2"},
                                           PanelFall{5, 3, "vorher 1", "vorher 2"},
                                           PanelFall{-1, -1, "vorher 1", "vorher 2"}));

TEST(Lines, GeradeZahl)
{
    EXPECT_TRUE(geradeZahl(0));
    EXPECT_TRUE(geradeZahl(4));
    EXPECT_TRUE(geradeZahl(-2));
    EXPECT_FALSE(geradeZahl(5));
    EXPECT_FALSE(geradeZahl(-3));
}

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

INSTANTIATE_TEST_SUITE_P(
    Cases, Korrekt,
    ::testing::Values(KorrektFall{2, 2, 1, 1, true}, KorrektFall{3, 2, 1, 1, false},
                      KorrektFall{3, 2, 1, 0, true}, KorrektFall{3, 2, 0, -1, true},
                      KorrektFall{3, 3, -1, -1, true}, KorrektFall{2, 3, 1, -1, false},
                      KorrektFall{2, 2, 0, 0, false}, KorrektFall{6, 3, 1, 0, false},
                      KorrektFall{0, 3, -1, 0, false}, KorrektFall{3, 0, 0, -1, false},
                      KorrektFall{3, 6, 0, 1, false}, KorrektFall{4, 4, 2, 2, true},
                      KorrektFall{3, 4, 2, 2, false}, KorrektFall{4, 2, -2, 0, true},
                      KorrektFall{4, 5, 2, 2, false},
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
    EXPECT_EQ(intern::figur_index(kol, 0), std::nullopt);

    intern::figurPlatz(kol)[7] = 0; // hen 7 captured
    EXPECT_EQ(intern::figur_index(kol, 0), std::optional<std::int16_t>(7));
    intern::figurPlatz(kol)[3] = 0;
    intern::figurPlatz(kol)[1] = 0; // fox 1 taken off
    EXPECT_EQ(intern::figur_index(kol, 0), std::optional<std::int16_t>(1));
}

TEST(ScreenPositions, PlaceImages)
{
    constexpr int spalte[7] = {170, 1000, 1860, 2730, 3560, 4420, 5280};
    const std::map<int, int> anders = {{0, 165},  {7, 165},  {42, 165},  {1, 1005},  {36, 1005},
                                       {43, 1005}, {39, 3555}, {26, 4440}, {47, 4440}, {40, 4425}};
    for (int n = 0; n < 49; ++n) {
        const auto it = anders.find(n);
        EXPECT_EQ(platzLeft(n), it != anders.end() ? it->second : spalte[n % 7]) << "place " << n;
        EXPECT_EQ(platzTop(n), 240 + 840 * (n / 7)) << "place " << n;
    }
    EXPECT_EQ(platzTop(48), 5280);
}

TEST(ScreenPositions, DesignPositionsOfTheFigures)
{
    const std::map<int, std::pair<int, int>> anders = {
        {1, {3550, 1920}}, {3, {1005, 2760}},  {6, {3555, 2760}}, {7, {4420, 2760}},
        {13, {3550, 3600}}, {14, {4425, 3600}}, {18, {3560, 4440}}};
    for (int i = 0; i < 22; ++i) {
        const int p = startPlaetze[i];
        const auto it = anders.find(i);
        const std::pair<int, int> soll = it != anders.end() ? it->second : std::pair{platzLeft(p), platzTop(p)};
        EXPECT_EQ(designLeft(i), soll.first) << "figure " << i;
        EXPECT_EQ(designTop(i), soll.second) << "figure " << i;
        EXPECT_LE(std::abs(designLeft(i) - platzLeft(p)), 20) << "figure " << i;
    }
}

} // namespace
} // namespace kolvara::test
