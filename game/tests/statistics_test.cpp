// The statistics file "KV.sta": its 34-byte record, counting a started game
// and counting a finished one.
#include "game/tests/recorder.h"

#include "game/statistics.h"

namespace kolvara::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Counter index (0..16) to its byte offset in the record.
constexpr std::size_t at(int counter)
{
    // Each counter takes two bytes: gestartet, index 14, starts at byte 28, and all 17 fill 34
    // bytes.
    return 2 * static_cast<std::size_t>(counter);
}

// Indexes of the 17 counters in file order.
enum Zaehler {
    abgeschlossen = 0,
    lernSpiele = 1,
    // The strength added is the index 0 to 2, so pcFuchs + 1 is counter 3, the second strength.
    pcFuchs = 2,     // + strength
    pcHennen = 5,    // + strength
    userFuchs = 8,   // + strength
    userHennen = 11, // + strength
    gestartet = 14,
    bewertete = 15,
    letzteNeue = 16,
};

Bytes satz(const std::array<std::int16_t, 17>& werte)
{
    // Builds the expected file independently of the core's writer, low byte first: 1000 becomes E8
    // 03.
    Bytes b;
    for (std::int16_t w : werte)
        le16(b, w);
    return b;
}

// Every counter distinct: counter i holds 1000 + 100 i.
std::array<std::int16_t, 17> basis()
{
    std::array<std::int16_t, 17> w{};
    // Different values make a swapped or shifted counter show up. The largest is 2600, far from
    // the 16-bit limit.
    for (int i = 0; i < 17; ++i)
        w[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(1000 + 100 * i);
    return w;
}

using Statistics = MitKol;

TEST_F(Statistics, FirstStartedGameCreatesTheFile)
{
    // No file exists yet, and the first count must write the full record with zeros in the other
    // counters.
    intern::spielGezaehlt(kol);
    std::array<std::int16_t, 17> soll{};
    soll[gestartet] = 1;
    EXPECT_EQ(leseDatei("KV.sta"), satz(soll));
}

TEST_F(Statistics, EmptyFileIsLikeAMissingOne)
{
    schreibeDatei("KV.sta", {});
    const StatistikSatz s = leseStatistik();
    EXPECT_EQ(s.abgeschlossen, 0);
    EXPECT_EQ(s.gestartet, 0);
    EXPECT_EQ(std::filesystem::file_size("KV.sta"), 0u); // reading writes nothing

    // This core has played nothing, so the call has no win or learning to credit and only the
    // finished count moves.
    intern::statistik(kol);
    std::array<std::int16_t, 17> soll{};
    soll[abgeschlossen] = 1;
    EXPECT_EQ(leseDatei("KV.sta"), satz(soll));
}

TEST_F(Statistics, ReaderTakesTheCountersInFileOrder)
{
    schreibeDatei("KV.sta", satz(basis()));
    const StatistikSatz s = leseStatistik();
    EXPECT_EQ(s.abgeschlossen, 1000);
    EXPECT_EQ(s.lernSpiele, 1100);
    EXPECT_EQ(s.pcFuchsSiege, (std::array<std::int16_t, 3>{1200, 1300, 1400}));
    EXPECT_EQ(s.pcHennenSiege, (std::array<std::int16_t, 3>{1500, 1600, 1700}));
    EXPECT_EQ(s.userFuchsSiege, (std::array<std::int16_t, 3>{1800, 1900, 2000}));
    EXPECT_EQ(s.userHennenSiege, (std::array<std::int16_t, 3>{2100, 2200, 2300}));
    EXPECT_EQ(s.gestartet, 2400);
    EXPECT_EQ(s.bewerteteZuege, 2500);
    EXPECT_EQ(s.letzteNeueZuege, 2600);
}

TEST_F(Statistics, StartedGameChangesOnlyItsCounter)
{
    schreibeDatei("KV.sta", satz(basis()));
    kol.Form_Load();
    // Starting must not also finish the game, or a second counter would differ.
    kol.Neu_Click();
    auto soll = basis();
    soll[gestartet] += 1;
    EXPECT_EQ(leseDatei("KV.sta"), satz(soll));
}

struct StatFall {
    const char* name;
    std::int16_t PC, Staerke, Lernmodus, ergebnis, neueZuege;
    // These amounts are added to the base values, whereas letzte overwrites its counter. An empty
    // letzte means the old 2600 must remain, which differs from a letzte of 0.
    std::vector<std::pair<int, std::int16_t>> plus; // counter, amount added
    std::optional<std::int16_t> letzte;             // letzteNeueZuege replaced
};

// Needs a suite name other than Statistics, because GoogleTest wants one fixture class per suite.
class Statistik : public MitKol, public ::testing::WithParamInterface<StatFall> {};

TEST_P(Statistik, CountsTheFinishedGame)
{
    const StatFall& f = GetParam();
    schreibeDatei("KV.sta", satz(basis()));
    // Setting the fields directly lets the cases use sides and strengths outside the normal range.
    intern::PC(kol) = f.PC;
    intern::Staerke(kol) = f.Staerke;
    intern::Lernmodus(kol) = f.Lernmodus;
    intern::ergebnis(kol) = f.ergebnis;
    intern::neueZuege(kol) = f.neueZuege;
    intern::statistik(kol);
    auto soll = basis();
    // Every case counts as finished, even one without a result.
    soll[abgeschlossen] += 1;
    // In the first case lernSpiele goes from 1100 to 1101, bewertete from 2500 to 2507 and counter
    // 3 from 1300 to 1301, then letzteNeue becomes 7.
    for (auto [zaehler, dazu] : f.plus)
        soll[static_cast<std::size_t>(zaehler)] += dazu;
    if (f.letzte)
        soll[letzteNeue] = *f.letzte;
    EXPECT_EQ(leseDatei("KV.sta"), satz(soll));
}

// Side 0 gives the computer the foxes, 1 the hens, 2 both; the winner's side decides whether a pc
// or a user counter grows. A side or strength outside 0 to 2 credits no win, but learning is still
// counted. Only mode 1 is learning: the 9 new moves in modes 0 and 2 must be ignored.
INSTANTIATE_TEST_SUITE_P(
    Games, Statistik,
    ::testing::Values(
        StatFall{
            "learningFoxesWinComputerFoxes", 0, 1, 1, 2, 7, {{lernSpiele, 1}, {bewertete, 7}, {pcFuchs + 1, 1}}, 7},
        StatFall{"learningNothingAdded", 0, 1, 1, 3, 0, {{lernSpiele, 1}}, 0},
        StatFall{"notLearningKeepsTheLastCount", 0, 0, 0, 3, 9, {}, std::nullopt},
        StatFall{"learningModeTwoIsNotLearning", 0, 0, 2, 3, 9, {}, std::nullopt},
        StatFall{"userFoxesWinStrength1", 1, 0, 0, 2, 0, {{userFuchs + 0, 1}}, std::nullopt},
        StatFall{"computerHensWinAgainstUserFoxes", 1, 1, 0, 1, 0, {{pcHennen + 1, 1}}, std::nullopt},
        StatFall{"userHensWinStrength3", 0, 2, 0, 1, 0, {{userHennen + 2, 1}}, std::nullopt},
        StatFall{"computerFoxesWinStrength3", 0, 2, 0, 2, 0, {{pcFuchs + 2, 1}}, std::nullopt},
        StatFall{"bothSidesHensWinStrength3", 2, 2, 0, 1, 0, {{pcHennen + 2, 1}}, std::nullopt},
        StatFall{"bothSidesFoxesWinStrength1", 2, 0, 0, 2, 0, {{pcFuchs + 0, 1}}, std::nullopt},
        StatFall{"drawCountsNoWin", 1, 1, 0, 3, 0, {}, std::nullopt},
        StatFall{"noResult", 0, 1, 0, 0, 0, {}, std::nullopt},
        StatFall{"strengthOutOfRangeLearning", 0, -1, 1, 2, 3, {{lernSpiele, 1}, {bewertete, 3}}, 3},
        StatFall{"strengthThree", 1, 3, 0, 2, 0, {}, std::nullopt},
        StatFall{"sideOutOfRange", -1, 1, 0, 1, 0, {}, std::nullopt},
        StatFall{"sideThree", 3, 1, 0, 2, 0, {}, std::nullopt}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(Statistics, CountersWrapIn16Bits)
{
    auto werte = basis();
    // One more makes 32768, stored as 00 80 and read back as -32768.
    werte[gestartet] = 32767;
    werte[abgeschlossen] = 32767;
    // All bits are set, so adding one carries out of the top and leaves 0.
    werte[lernSpiele] = -1;
    // Adding 10 gives 32770, which reads back as 32770 - 65536 = -32766.
    werte[bewertete] = 32760;
    schreibeDatei("KV.sta", satz(werte));
    intern::spielGezaehlt(kol);
    intern::Lernmodus(kol) = 1;
    intern::neueZuege(kol) = 10;
    intern::ergebnis(kol) = 3;
    intern::statistik(kol);
    const Bytes b = leseDatei("KV.sta");
    ASSERT_EQ(b.size(), 34u);
    EXPECT_EQ(Bytes(b.begin() + at(gestartet), b.begin() + at(gestartet) + 2), (Bytes{0x00, 0x80}));
    EXPECT_EQ(Bytes(b.begin() + at(abgeschlossen), b.begin() + at(abgeschlossen) + 2), (Bytes{0x00, 0x80}));
    EXPECT_EQ(Bytes(b.begin() + at(lernSpiele), b.begin() + at(lernSpiele) + 2), (Bytes{0x00, 0x00}));
    const StatistikSatz s = leseStatistik();
    EXPECT_EQ(s.gestartet, -32768);
    EXPECT_EQ(s.abgeschlossen, -32768);
    EXPECT_EQ(s.bewerteteZuege, -32766);
    EXPECT_EQ(s.letzteNeueZuege, 10);
}

TEST_F(Statistics, BytesAfterTheRecordStayAsTheyAre)
{
    Bytes datei = satz(basis());
    const Bytes rest = {0xDE, 0xAD, 0xBE, 0xEF, 0x01, 0x02};
    datei.insert(datei.end(), rest.begin(), rest.end());
    schreibeDatei("KV.sta", datei);
    // Both operations rewrite the record, and neither may cut the file to 34 bytes or touch the
    // tail.
    intern::spielGezaehlt(kol);
    intern::ergebnis(kol) = 1;
    intern::statistik(kol);
    auto soll = basis();
    soll[gestartet] += 1;
    soll[abgeschlossen] += 1;
    // The core's settings are untouched here: the user has the hens at strength index 0, so result
    // 1 goes to this counter.
    soll[userHennen + 0] += 1;
    Bytes sollDatei = satz(soll);
    sollDatei.insert(sollDatei.end(), rest.begin(), rest.end());
    EXPECT_EQ(leseDatei("KV.sta"), sollDatei);
}

TEST_F(Statistics, ShortFileReadsItsMissingBytesAsZero)
{
    // Two whole counters and the low byte of a third. The absent high byte counts as zero, which
    // makes the third 9.
    schreibeDatei("KV.sta", {0x05, 0x00, 0x07, 0x00, 0x09});
    const StatistikSatz s = leseStatistik();
    EXPECT_EQ(s.abgeschlossen, 5);
    EXPECT_EQ(s.lernSpiele, 7);
    EXPECT_EQ(s.pcFuchsSiege[0], 9);
    EXPECT_EQ(s.gestartet, 0);

    // Writing fills the file up to the full record while keeping the values that were there.
    intern::spielGezaehlt(kol);
    std::array<std::int16_t, 17> soll{};
    soll[abgeschlossen] = 5;
    soll[lernSpiele] = 7;
    soll[pcFuchs] = 9;
    soll[gestartet] = 1;
    EXPECT_EQ(leseDatei("KV.sta"), satz(soll));
}

TEST_F(Statistics, EachOperationReadsTheFileAnew)
{
    intern::spielGezaehlt(kol);
    auto werte = basis();
    // Replaces the file behind the core's back. The next count must give 2401, not the 2 that a
    // remembered record would give.
    schreibeDatei("KV.sta", satz(werte));
    intern::spielGezaehlt(kol);
    werte[gestartet] += 1;
    EXPECT_EQ(leseDatei("KV.sta"), satz(werte));
    // With the file gone, counting starts from zeros again and nothing of the earlier values may
    // return.
    std::filesystem::remove("KV.sta");
    intern::statistik(kol);
    std::array<std::int16_t, 17> soll{};
    soll[abgeschlossen] = 1;
    EXPECT_EQ(leseDatei("KV.sta"), satz(soll));
}

} // namespace
} // namespace kolvara::test
