// The high-score files and the insertion of a result.
#include <cmath>
#include <filesystem>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "game/highscore.h"
#include "game/tests/recorder.h"

namespace kolvara::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Dates are days counted from 30 December 1899, with the time of day as the fraction; a whole
// number is midnight.
constexpr double ersterJanuar2003 = 37622.0;

Bytes text(std::string_view s)
{
    return Bytes(s.begin(), s.end());
}

// Packs a record into its 29 file bytes. Comparing those covers all stored fields at once,
// including blanks against zero bytes and dates whose bits form no valid number.
Bytes bytesVon(const Scoresatz& satz)
{
    Bytes b(scoresatzLaenge);
    packeScoresatz(satz, b.data());
    return b;
}

// The date follows from the points, 30500 for 500 points, so records with different scores differ
// in their date as well and a mixed-up row shows.
Scoresatz satz(std::int16_t punkte, std::string_view name = "", std::string_view sieg = "Ja")
{
    Scoresatz s;
    s.spielDatum = 30000 + punkte;
    s.punktzahl = punkte;
    s.spielerName = festerText<15>(name);
    s.siegText = festerText<4>(sieg);
    return s;
}

Scoreliste listeMit(std::initializer_list<std::int16_t> punkte)
{
    // Value initialisation leaves the rows beyond the given scores all zero, the state of a row
    // that was never filled.
    Scoreliste l{};
    std::size_t i = 0;
    for (std::int16_t p : punkte) {
        l[i] = satz(p, "Spieler" + std::to_string(i));
        ++i;
    }
    return l;
}

using ScoreDatei = InTempDir;

TEST_F(ScoreDatei, EntryOfFirstJanuary2003HasTheDocumentedBytes)
{
    Scoreliste l = leseScoreliste("KVH.sco");
    ASSERT_EQ(einfuegen(l, 423, "Ja", ersterJanuar2003), 0);
    // The name is set after the insertion, because einfuegen leaves it blank.
    l[0].spielerName = festerText<15>("Hans");
    schreibeScoreliste("KVH.sco", l);

    const Bytes datei = leseDatei("KVH.sco");
    ASSERT_EQ(datei.size(), 290u);
    // Eight bytes of little-endian double for 37622.0, then the score: A7 01 is 0x01A7 = 423. With
    // 15 bytes of name and 4 of win text the record has 8 + 2 + 15 + 4 = 29 bytes, and ten of them
    // make 290.
    Bytes erwartet = {0x00, 0x00, 0x00, 0x00, 0xC0, 0x5E, 0xE2, 0x40, 0xA7, 0x01};
    const Bytes name = text("Hans           ");
    erwartet.insert(erwartet.end(), name.begin(), name.end());
    erwartet.insert(erwartet.end(), {0x4A, 0x61, 0x20, 0x20});
    EXPECT_EQ(Bytes(datei.begin(), datei.begin() + 29), erwartet);
    EXPECT_EQ(Bytes(datei.begin() + 29, datei.end()), Bytes(9 * 29, 0));
}

// Reading a missing file has a side effect: it leaves an empty file behind. The first write then
// fills it to the full ten records.
TEST_F(ScoreDatei, MissingFileIsCreatedEmptyAndWrittenAsTenZeroRecords)
{
    const Scoreliste l = leseScoreliste("KVF.sco");
    ASSERT_TRUE(std::filesystem::exists("KVF.sco"));
    EXPECT_EQ(std::filesystem::file_size("KVF.sco"), 0u);
    for (int r = 0; r < listenZeilen; ++r)
        EXPECT_EQ(bytesVon(l[r]), Bytes(29, 0)) << "row " << r;

    schreibeScoreliste("KVF.sco", l);
    EXPECT_EQ(leseDatei("KVF.sco"), Bytes(290, 0));
}

TEST_F(ScoreDatei, ListReadAndWrittenBackIsByteIdenticalAndKeepsLaterRecords)
{
    // Twelve records of arbitrary bytes, dates that are no dates included.
    Bytes datei(12 * 29);
    for (std::size_t i = 0; i < datei.size(); ++i)
        datei[i] = static_cast<std::uint8_t>(i * 37 + 11);
    schreibeDatei("KVH.sco", datei);

    Scoreliste l = leseScoreliste("KVH.sco");
    EXPECT_EQ(bytesVon(l[0]), Bytes(datei.begin(), datei.begin() + 29));
    EXPECT_EQ(bytesVon(l[9]), Bytes(datei.begin() + 9 * 29, datei.begin() + 10 * 29));
    EXPECT_EQ(bytesVon(l[10]), Bytes(29, 0)) << "record 11 is not read";

    // Row 10 exists in memory but isn't part of the file. Changing it must not alter record 11,
    // which the program never read.
    l[10] = satz(999, "nie");
    schreibeScoreliste("KVH.sco", l);
    EXPECT_EQ(leseDatei("KVH.sco"), datei);

    l[3] = satz(500, "Neu");
    schreibeScoreliste("KVH.sco", l);
    const Bytes danach = leseDatei("KVH.sco");
    ASSERT_EQ(danach.size(), datei.size());
    // Row 3 occupies bytes 87 to 115. The last check covers bytes 290 to 347, records 11 and 12,
    // which would be lost if writing cut the file to ten records.
    EXPECT_EQ(Bytes(danach.begin() + 3 * 29, danach.begin() + 4 * 29), bytesVon(l[3]));
    EXPECT_EQ(Bytes(danach.begin() + 290, danach.end()), Bytes(datei.begin() + 290, datei.end()));
}

// 40 bytes are one whole record and 11 bytes of the next. These cover its date, its score and the
// first letter of the name; the other 18 bytes read as zero.
TEST_F(ScoreDatei, ShortFileReadsItsPartialRecordPaddedWithZeros)
{
    Bytes datei(40, 0x41);
    schreibeDatei("KVF.sco", datei);
    const Scoreliste l = leseScoreliste("KVF.sco");
    Bytes zweiter(29, 0);
    std::fill(zweiter.begin(), zweiter.begin() + 11, 0x41);
    EXPECT_EQ(bytesVon(l[0]), Bytes(29, 0x41));
    EXPECT_EQ(bytesVon(l[1]), zweiter);
    EXPECT_EQ(bytesVon(l[2]), Bytes(29, 0));
    EXPECT_EQ(leseDatei("KVF.sco"), datei) << "reading never changes the file";
}

TEST(ScoreDateiNamen, EachListHasItsFile)
{
    EXPECT_STREQ(scoreDatei(Liste::highf), "KVF.sco");
    EXPECT_STREQ(scoreDatei(Liste::highh), "KVH.sco");
}

TEST(FesterText, CutsAndPadsWithBlanksAndShowsUpToTheFirstNul)
{
    EXPECT_EQ(festerText<4>("Ja"), (std::array<std::uint8_t, 4>{'J', 'a', ' ', ' '}));
    EXPECT_EQ(festerText<4>("Neinx"), (std::array<std::uint8_t, 4>{'N', 'e', 'i', 'n'}));
    EXPECT_EQ(festerText<4>(""), (std::array<std::uint8_t, 4>{' ', ' ', ' ', ' '}));
    // A full array has no room for a terminating zero, so bisNul must also stop at the array's
    // end. Of the 18 letters 15 remain.
    EXPECT_EQ(bisNul(festerText<15>("abcdefghijklmnopqr")), "abcdefghijklmno");

    std::array<std::uint8_t, 4> t{'A', 0, 'B', 'C'};
    EXPECT_EQ(bisNul(t), "A");
    EXPECT_EQ(bisNul(std::array<std::uint8_t, 4>{}), "");
}

// ---- Insertion --------------------------------------------------------------

struct EinfuegeFall {
    const char* name;
    std::vector<std::int16_t> punkte; // rows 0..9, missing rows never filled
    std::int16_t score;
    // Expected row of the new entry, or keinEintrag when the score reaches none of the ten.
    std::int16_t zeile;
};

class Einfuegen : public ::testing::TestWithParam<EinfuegeFall> {};

// The search runs from the top and stops at the first row whose score is not above the new one.
// Rows from there on move down by one.
TEST_P(Einfuegen, PutsTheScoreAboveTheFirstEntryItReaches)
{
    const EinfuegeFall& f = GetParam();
    Scoreliste l{};
    for (std::size_t i = 0; i < f.punkte.size(); ++i)
        l[i] = satz(f.punkte[i], "Alt" + std::to_string(i), "Nein");
    // Copied before the call, since einfuegen changes the list in place.
    const Scoreliste vorher = l;

    EXPECT_EQ(einfuegen(l, f.score, "Ja", ersterJanuar2003), f.zeile);

    const int z = f.zeile;
    // The limit keeps r within the ten rows even if keinEintrag is a larger number.
    for (int r = 0; r < std::min(z, listenZeilen); ++r)
        EXPECT_EQ(bytesVon(l[r]), bytesVon(vorher[r])) << "row " << r << " above stays";
    if (z == keinEintrag)
        return;
    for (int r = z + 1; r < listenZeilen; ++r)
        EXPECT_EQ(bytesVon(l[r]), bytesVon(vorher[r - 1])) << "row " << r << " moved down";
    EXPECT_EQ(l[z].punktzahl, f.score);
    EXPECT_EQ(l[z].spielDatum, ersterJanuar2003);
    EXPECT_EQ(bisNul(l[z].siegText), "Ja  ");
    EXPECT_EQ(bisNul(l[z].spielerName), "               ") << "the old name is not inherited";
}

// Never-filled rows have score 0, so 1 point enters an empty list at row 0. In the full list 500
// takes row 4 above the older 500, 50 replaces row 9, and 49 finds no place. The unsorted case
// shows that the search doesn't look further: 20 reaches the 10 in row 0, whatever the 900 below.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Einfuegen,
    ::testing::Values(
        EinfuegeFall{"FirstResultIntoEmptyList", {}, 1, 0},
        EinfuegeFall{"EqualScoreGoesAboveTheOlderEntry", {900, 800, 700, 600, 500, 400, 300, 200, 100, 50}, 500, 4},
        EinfuegeFall{"EqualToTheTopGoesOnTop", {900, 800}, 900, 0},
        EinfuegeFall{"BetweenTwoEntries", {900, 800, 700}, 750, 2},
        EinfuegeFall{"BelowAllTen", {900, 800, 700, 600, 500, 400, 300, 200, 100, 50}, 49, keinEintrag},
        EinfuegeFall{"EqualToRowNineReplacesIt", {900, 800, 700, 600, 500, 400, 300, 200, 100, 50}, 50, 9},
        EinfuegeFall{"AboveANegativeEntry", {900, -5, -7}, 3, 1},
        EinfuegeFall{"AboveAnUnsortedEntry", {10, 900}, 20, 0},
        EinfuegeFall{"HighestScore", {-32768, -32768}, 32767, 0}),
    [](const auto& fall) { return std::string(fall.param.name); });

TEST(EinfuegenText, WinTextIsCutOrPaddedToFour)
{
    const std::pair<const char*, const char*> faelle[] = {
        {"Ja", "Ja  "}, {"Nein", "Nein"}, {"    ", "    "}, {"", "    "}, {"Neinx", "Nein"}};
    for (const auto& [u, gespeichert] : faelle) {
        Scoreliste l{};
        ASSERT_EQ(einfuegen(l, 10, u, 1.0), 0);
        EXPECT_EQ(bisNul(l[0].siegText), gespeichert) << "u_is_sieger \"" << u << "\"";
    }
}

// A score of 1000 pushes all ten rows down. The old row 8 with 100 points becomes row 9, and the
// 50 falls out instead of sliding into row 10.
TEST(EinfuegenText, RowTenIsNeverTouched)
{
    Scoreliste l = listeMit({900, 800, 700, 600, 500, 400, 300, 200, 100, 50});
    l[10] = satz(1, "Zehn");
    const Bytes zehn = bytesVon(l[10]);
    einfuegen(l, 1000, "Ja", 1.0);
    EXPECT_EQ(bytesVon(l[10]), zehn);
    EXPECT_EQ(l[9].punktzahl, 100) << "the old row 9 is dropped";
}

// ---- A result that waits for an entry ----------------------------------------

struct WarteFall {
    Liste liste;
    bool sw_spielende;
    std::int16_t score;
    bool fuchs_null;
    // True when the call should hand over a result, which takes an ended game and a positive
    // score; the foxes' list also requires fuchs_null to be false.
    bool wartet;
};

// The list takes the result when it waits; then, and only then, the end of the
// game counts as handled.
TEST(ErgebnisAbholen, NeedsAFinishedGameWithPointsAndForTheFoxesNoMustJumpEnd)
{
    const WarteFall faelle[] = {
        {Liste::highh, true, 1, false, true},
        {Liste::highh, true, 237, true, true}, // the hens list ignores fuchs_null
        {Liste::highh, false, 237, false, false},
        {Liste::highh, true, 0, false, false},
        {Liste::highh, true, -3, false, false},
        {Liste::highf, true, 403, false, true},
        {Liste::highf, true, 403, true, false},
        {Liste::highf, false, 403, false, false},
        {Liste::highf, true, 0, false, false},
        {Liste::highf, true, -172, false, false},
    };
    NullScreen screen;
    StdRandom random;
    for (const WarteFall& f : faelle) {
        // Each case needs a fresh game, because a successful call clears sw_spielende.
        Kol kol(screen, random);
        intern::sw_spielende(kol) = f.sw_spielende;
        intern::score(kol) = f.score;
        intern::fuchs_null(kol) = f.fuchs_null;
        intern::u_is_sieger(kol) = "Ja";
        const auto ergebnis = kol.ergebnisAbholen(f.liste);
        SCOPED_TRACE(std::string(f.liste == Liste::highf ? "highf" : "highh") + " sw_spielende " +
                     std::to_string(f.sw_spielende) + " score " + std::to_string(f.score) + " fuchs_null " +
                     std::to_string(f.fuchs_null));
        ASSERT_EQ(ergebnis.has_value(), f.wartet);
        if (ergebnis) {
            EXPECT_EQ(ergebnis->score, f.score);
            EXPECT_EQ(ergebnis->u_is_sieger, "Ja");
        }
        // The flag stays set if the game has ended but nothing was taken, as for the foxes with
        // 403 points and fuchs_null; a game still running has it false anyway.
        EXPECT_EQ(kol.sw_spielende(), f.sw_spielende && !f.wartet);
    }
}

// ---- Date values ---------------------------------------------------------------

TEST(ZerlegeDatum, SplitsDayAndTimeOfDay)
{
    struct Fall {
        double wert;
        std::int64_t tag;
        std::int32_t sekunden;
    };
    // The day is cut toward zero and the fraction counts forward even for negative values: -1.25
    // is day -1 plus 0.25 * 86400 = 21600 seconds, and -0.5 is noon of day 0. Rounding to seconds
    // comes before the split, so -2.0 + 1e-9 lands on day -2. For 2958465.999 the 86313.6 seconds
    // round to 86314.
    const Fall faelle[] = {
        {0.0, 0, 0},
        {ersterJanuar2003, 37622, 0},
        {37622.5, 37622, 43200},
        {0.75, 0, 64800},
        {-0.5, 0, 43200},
        {-1.25, -1, 21600}, // 29 December 1899, 06:00
        {1.0 - 1e-9, 1, 0}, // rounds up to the next midnight
        {-2.0 + 1e-9, -2, 0},
        {-657434.0, -657434, 0}, // 1 January 100
        {-657434.5, -657434, 43200},
        {2958465.0, 2958465, 0}, // 31 December 9999
        {2958465.999, 2958465, 86314},
    };
    for (const Fall& f : faelle) {
        const auto t = zerlegeDatum(f.wert);
        ASSERT_TRUE(t.has_value()) << f.wert;
        EXPECT_EQ(t->tag, f.tag) << f.wert;
        EXPECT_EQ(t->sekunden, f.sekunden) << f.wert;
    }
}

// The range is tested after rounding: 2958465.9999999 is under 0.01 seconds short of day 2958466
// and rounds onto it, which lies outside. NaN, infinities and huge values must be refused before
// any conversion to an integer, as C++ leaves that undefined for values that don't fit.
TEST(ZerlegeDatum, NoValueOutsideTheRangeOfDates)
{
    const double inf = std::numeric_limits<double>::infinity();
    for (double wert : {std::numeric_limits<double>::quiet_NaN(), inf, -inf, 1e300, -1e300, -657435.0, 2958466.0,
                        2958465.9999999, -657434.9999999, 3e9}) {
        EXPECT_FALSE(zerlegeDatum(wert).has_value()) << wert;
    }
}

} // namespace
} // namespace kolvara::test
