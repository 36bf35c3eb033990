// The settings record as the game writes it, and file failures met by the
// game's own operations: each is a FileError naming its file, and no other
// file is touched.
#include "game/tests/recorder.h"

#include "game/recordfile.h"
#include "game/settings.h"
#include "game/statistics.h"

namespace kolvara::test {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// Fixture for failures that need no special rights: a folder stands where a file is expected, so
// opening it fails. Tests take a snapshot of the working folder, provoke the failure, and compare,
// which shows that nothing else was created or changed.
class Files : public MitKol {
protected:
    // Puts a folder, with a file in it, where the game expects a file.
    static void ordnerStatt(const std::string& name)
    {
        fs::create_directory(name);
        // The file inside keeps the folder from being empty, so a plain remove can't clear it out
        // of the way.
        schreibeDatei(name + "/drin", {1, 2, 3});
    }
    // Every file of the working folder with its bytes; folders by name.
    static std::map<std::string, Bytes> ordner()
    {
        std::map<std::string, Bytes> m;
        // A folder is stored as the single byte '/', so its contents take no part in the
        // comparison and have to be checked separately where they matter.
        for (const auto& e : fs::directory_iterator("."))
            m[e.path().filename().string()] = fs::is_directory(e.path()) ? Bytes{'/'} : leseDatei(e.path().string());
        return m;
    }
    // An exception of another type is not caught here and fails the test by itself. The file name
    // must match exactly in file() and appear somewhere in the message text.
    template <class F> static void erwarteFehler(F f, const std::string& datei)
    {
        try {
            f();
            ADD_FAILURE() << "no FileError for " << datei;
        } catch (const FileError& e) {
            EXPECT_EQ(e.file(), datei);
            EXPECT_NE(std::string(e.what()).find(datei), std::string::npos) << e.what();
        }
    }
    // A game that has just been won by the foxes, two positions recorded.
    void gewonnenDurchFuechse(std::int16_t staerke, std::int16_t lernmodus)
    {
        // init reads the settings, so strength and learning mode have to be set after it or they
        // would be overwritten.
        intern::init(kol);
        intern::Staerke(kol) = staerke;
        intern::Lernmodus(kol) = lernmodus;
        aufstellen(kol, "  ...  "
                        "  ...  "
                        "..F.F.."
                        "HHHHHHH"
                        "H......"
                        "  ...  "
                        "  ...  ");
        // One position counts as already recorded; the end check that follows adds the second.
        // Eight hens on the board are few enough for the foxes to win.
        intern::zugnummer(kol) = 1;
        intern::zugfelder(kol, {2, 2, 2, 4});
    }
};

struct EinstellBild {
    Einstellsatz satz;
    Bytes bytes;
};

class SettingsRecord : public Files, public ::testing::WithParamInterface<EinstellBild> {};

// Checks both directions: the writer against fixed bytes, then init against the record. The four
// values are 16-bit little-endian in the order PC, Staerke, Lernmodus, Einzelzug, so -1 becomes FF
// FF and the record is 8 bytes long.
TEST_P(SettingsRecord, WrittenAndReadBackByteForByte)
{
    schreibeEinstellungen(GetParam().satz);
    EXPECT_EQ(leseDatei("KV.INI"), GetParam().bytes);
    intern::init(kol);
    EXPECT_EQ(kol.PC(), GetParam().satz.PC);
    EXPECT_EQ(kol.Staerke(), GetParam().satz.Staerke);
    EXPECT_EQ(kol.Lernmodus(), GetParam().satz.Lernmodus);
    EXPECT_EQ(kol.Einzelzug(), GetParam().satz.Einzelzug);
}

INSTANTIATE_TEST_SUITE_P(Records, SettingsRecord,
                         ::testing::Values(EinstellBild{{1, 2, 1, 0}, {1, 0, 2, 0, 1, 0, 0, 0}},
                                           EinstellBild{{0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0}},
                                           EinstellBild{{-1, -1, 0, 1}, {0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 1, 0}},
                                           EinstellBild{{2, 1, 1, 1}, {2, 0, 1, 0, 1, 0, 1, 0}}));

// The writer overwrites the first 8 bytes in place. A shorter file grows to 8, and a file of 10
// keeps its last two bytes, 7 and 7, so it must not be truncated on opening.
TEST_F(Files, SettingsWriterReplacesRecordOneOnly)
{
    schreibeDatei("KV.INI", {9, 9, 9});
    schreibeEinstellungen({1, 0, 0, 1});
    EXPECT_EQ(leseDatei("KV.INI"), (Bytes{1, 0, 0, 0, 0, 0, 1, 0}));
    schreibeDatei("KV.INI", {9, 9, 9, 9, 9, 9, 9, 9, 7, 7});
    schreibeEinstellungen({2, 2, 0, 0});
    EXPECT_EQ(leseDatei("KV.INI"), (Bytes{2, 0, 2, 0, 0, 0, 0, 0, 7, 7}));
}

TEST_F(Files, SettingsFolderStopsStartUpBeforeAnythingElse)
{
    ordnerStatt("KV.INI");
    const auto vorher = ordner();
    erwarteFehler([&] { kol.Form_Load(); }, "KV.INI");
    // A new game reads the settings again, so it meets the same failure before it can count the
    // game in KV.sta.
    erwarteFehler([&] { kol.Neu_Click(); }, "KV.INI");
    EXPECT_EQ(ordner(), vorher);
    EXPECT_EQ(leseDatei("KV.INI/drin"), (Bytes{1, 2, 3}));
}

TEST_F(Files, StatisticsFolderStopsANewGame)
{
    // Written before the snapshot, because start-up creates KV.INI when it is absent and the
    // comparison would then see a new file.
    schreibeEinstellungen({0, 1, 1, 0});
    ordnerStatt("KV.sta");
    const auto vorher = ordner();
    // Start-up must succeed here: the statistics are first needed when a new game is counted.
    kol.Form_Load();
    erwarteFehler([&] { kol.Neu_Click(); }, "KV.sta");
    EXPECT_EQ(ordner(), vorher);
}

TEST_F(Files, StatisticsFolderStopsTheEndOfAGame)
{
    ordnerStatt("KV.sta");
    // With learning mode off the store is skipped, so the statistics are the first file to fail.
    // The list comes after them and is not reached.
    gewonnenDurchFuechse(1, 0);
    const auto vorher = ordner();
    erwarteFehler([&] { intern::endecheck(kol, codeFuchs); }, "KV.sta");
    EXPECT_EQ(ordner(), vorher);
    EXPECT_TRUE(screen.highscores.empty());
}

TEST_F(Files, LearningFolderStopsTheStoreBeforeTheStatistics)
{
    ordnerStatt("KV2.DAT");
    // Strength 1 with learning on leads to KV2.DAT. The error leaves endecheck before the
    // statistics are written, so the game isn't counted as finished.
    gewonnenDurchFuechse(1, 1);
    const auto vorher = ordner();
    erwarteFehler([&] { intern::endecheck(kol, codeFuchs); }, "KV2.DAT");
    EXPECT_EQ(ordner(), vorher);
    EXPECT_FALSE(fs::exists("KV.sta"));
}

TEST_F(Files, LearningFolderStopsALookup)
{
    ordnerStatt("KV3.DAT");
    intern::init(kol);
    // Staerke counts from 0, one below the strength shown to the user; the value 2 selects
    // KV3.DAT.
    intern::Staerke(kol) = 2;
    const auto vorher = ordner();
    erwarteFehler([&] { intern::erinnern(kol, kol.ps(), codeFuchs); }, "KV3.DAT");
    EXPECT_EQ(ordner(), vorher);
    // At strength 1 no learning file is opened, so nothing fails.
    intern::Staerke(kol) = 0;
    EXPECT_EQ(intern::erinnern(kol, kol.ps(), codeFuchs), 0);
}

// Reading the settings must not ask for write access, or a protected KV.INI would stop the game.
TEST_F(Files, ReadOnlySettingsAreStillRead)
{
    schreibeEinstellungen({1, 2, 0, 1});
    if (!schreibschuetzen("KV.INI"))
        GTEST_SKIP() << "no way here to make a file read-only for this user";
    intern::init(kol);
    EXPECT_EQ(kol.PC(), 1);
    EXPECT_EQ(kol.Staerke(), 2);
    EXPECT_EQ(kol.Einzelzug(), 1);
}

TEST_F(Files, ReadOnlyStatisticsStopANewGameAndStayAsTheyWere)
{
    // Creates a real statistics file first, so that there are bytes to protect and compare.
    intern::spielGezaehlt(kol);
    const Bytes vorher = leseDatei("KV.sta");
    // Some users can write in spite of the protection; the test is then skipped, since no failure
    // could be provoked.
    if (!schreibschuetzen("KV.sta"))
        GTEST_SKIP() << "no way here to make a file read-only for this user";
    kol.Form_Load();
    erwarteFehler([&] { kol.Neu_Click(); }, "KV.sta");
    EXPECT_EQ(leseDatei("KV.sta"), vorher);
}

} // namespace
} // namespace kolvara::test
