// The learning memory: lookups, the repetition rule and the store, on the
// 15-byte records of "KV2.DAT" and "KV3.DAT".
#include "game/tests/recorder.h"

#include <chrono>
#include <fstream>

namespace kolvara::test {
namespace {

constexpr int P(int x, int y) { return 7 * y + x; }

Brett brett(const std::vector<int>& fuechse, const std::vector<int>& hennen)
{
    Brett b = leeresBrett();
    for (int p : fuechse)
        b[p % 7][p / 7] = 3;
    for (int p : hennen)
        b[p % 7][p / 7] = 2;
    return b;
}

// Positions whose keys differ from their mirror keys.
const Brett brettA = brett({P(2, 2), P(5, 2)}, {P(0, 3), P(1, 3), P(3, 3)});
const Brett brettB = brett({P(3, 1), P(4, 4)}, {P(2, 3), P(2, 4), P(6, 4)});
const Brett brettC = brett({P(0, 2), P(3, 6)}, {P(3, 0), P(4, 1)});
const Schluessel keyA = Kol::schluessel(brettA);
const Schluessel keyB = Kol::schluessel(brettB);
const Schluessel keyC = Kol::schluessel(brettC);

std::vector<std::uint8_t> satz(const Schluessel& k, std::int16_t F, std::int16_t H)
{
    std::vector<std::uint8_t> b(k.begin(), k.end());
    le16(b, F);
    le16(b, H);
    return b;
}

std::vector<std::uint8_t> saetze(std::initializer_list<std::vector<std::uint8_t>> s)
{
    std::vector<std::uint8_t> b;
    for (const auto& r : s)
        b.insert(b.end(), r.begin(), r.end());
    return b;
}

// Overwrites bytes of a file in place, keeping its length.
void ueberschreibe(const std::string& name, std::size_t offset, const std::vector<std::uint8_t>& bytes)
{
    std::fstream f(name, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(static_cast<std::streamoff>(offset));
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Dates the file back, as if it had been written long before.
void alt(const std::string& name)
{
    std::filesystem::last_write_time(name, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
}

class Learning : public MitKol {
protected:
    void SetUp() override
    {
        MitKol::SetUp();
        kol.init();
        kol.Staerke = 1;
    }
    void spiel(std::initializer_list<Situation> s)
    {
        kol.zugnummer = 0;
        for (const Situation& x : s)
            kol.sits[static_cast<std::size_t>(kol.zugnummer++)] = x;
    }
    std::int16_t fuchs(const Brett& b) { return kol.erinnern(b, kol.codeFuchs); }
    std::int16_t henne(const Brett& b) { return kol.erinnern(b, kol.codeHenne); }
};

TEST(MirrorKeys, TestPositionsAreNotTheirOwnMirror)
{
    for (const Schluessel& k : {keyA, keyB, keyC})
        EXPECT_NE(Kol::spiegel(k), k);
    EXPECT_NE(keyA, keyB);
    EXPECT_NE(keyB, keyC);
}

TEST_F(Learning, MissingFileIsCreatedAndGivesNothing)
{
    EXPECT_EQ(fuchs(brettA), 0);
    EXPECT_EQ(henne(brettA), 0);
    EXPECT_TRUE(std::filesystem::exists("KV2.DAT"));
    EXPECT_EQ(std::filesystem::file_size("KV2.DAT"), 0u);
    EXPECT_FALSE(std::filesystem::exists("KV3.DAT"));

    kol.Staerke = 2;
    EXPECT_EQ(fuchs(brettA), 0);
    EXPECT_TRUE(std::filesystem::exists("KV3.DAT"));
}

TEST_F(Learning, LookupReadsTheSideAskedFor)
{
    schreibeDatei("KV2.DAT", saetze({satz(keyB, 1, 2), satz(keyA, 7, -4)}));
    EXPECT_EQ(fuchs(brettA), 7);
    EXPECT_EQ(henne(brettA), -4);
    EXPECT_EQ(kol.erinnern(brettA, 1), 7); // any code but the hens' asks for the foxes
    EXPECT_EQ(henne(brettB), 2);
    EXPECT_EQ(fuchs(brettC), 0);
    // The lookup reads the board passed in, not the live board.
    EXPECT_EQ(fuchs(kol.ps), 0);
    EXPECT_EQ(leseDatei("KV2.DAT"), saetze({satz(keyB, 1, 2), satz(keyA, 7, -4)}));
}

TEST_F(Learning, LookupFindsAPositionStoredUnderItsMirrorKey)
{
    schreibeDatei("KV2.DAT", saetze({satz(keyC, 1, 1), satz(Kol::spiegel(keyA), -9, 11)}));
    EXPECT_EQ(fuchs(brettA), -9);
    EXPECT_EQ(henne(brettA), 11);
}

TEST_F(Learning, FirstMatchingRecordInFileOrderWins)
{
    schreibeDatei("KV2.DAT", saetze({satz(keyC, 1, 1), satz(Kol::spiegel(keyA), 5, 6), satz(keyA, 7, 8),
                                     satz(keyB, 20, 21), satz(keyB, 30, 31)}));
    EXPECT_EQ(fuchs(brettA), 5);
    EXPECT_EQ(fuchs(brettB), 20);
}

TEST_F(Learning, KeysCompareByteForByte)
{
    Schluessel fast = keyA;
    fast[10] = static_cast<std::uint8_t>(fast[10] + 32); // a lower-case letter instead of a capital
    schreibeDatei("KV2.DAT", saetze({satz(fast, 3, 3)}));
    EXPECT_EQ(fuchs(brettA), 0);
}

TEST_F(Learning, StrengthOneOpensNoFile)
{
    schreibeDatei("KV3.DAT", saetze({satz(keyA, 7, 7)}));
    for (std::int16_t staerke : {0, -1}) {
        kol.Staerke = staerke;
        EXPECT_EQ(fuchs(brettA), 0);
    }
    EXPECT_FALSE(std::filesystem::exists("KV2.DAT"));
    kol.zugnummer = 1;
    kol.sits[0].pos = keyA;
    EXPECT_EQ(fuchs(brettA), -500);
}

TEST_F(Learning, EveryStrengthButTwoUsesKV3)
{
    schreibeDatei("KV2.DAT", saetze({satz(keyA, 2, 2)}));
    schreibeDatei("KV3.DAT", saetze({satz(keyA, 3, 3)}));
    const std::pair<std::int16_t, int> faelle[] = {{1, 2}, {2, 3}, {3, 3}, {7, 3}};
    for (auto [staerke, soll] : faelle) {
        kol.Staerke = staerke;
        EXPECT_EQ(fuchs(brettA), soll) << "Staerke " << staerke;
    }
}

TEST_F(Learning, RepetitionOfTheLastSixPositions)
{
    schreibeDatei("KV2.DAT", saetze({satz(keyA, 7, 8), satz(keyB, 9, 10)}));
    // Seven positions recorded: A is the seventh most recent, B the sixth.
    spiel({{keyA}, {keyB}, {keyC}, {keyC}, {keyC}, {keyC}, {keyC}});
    EXPECT_EQ(fuchs(brettA), 7);
    EXPECT_EQ(henne(brettB), -500);
    EXPECT_EQ(fuchs(brettC), -500);
    kol.zugnummer = 6; // now A is the sixth most recent
    EXPECT_EQ(fuchs(brettA), -500);
    EXPECT_EQ(henne(brettA), -500);
}

TEST_F(Learning, RepetitionComparesExactKeysOnly)
{
    schreibeDatei("KV2.DAT", saetze({satz(keyA, 7, 8)}));
    spiel({{Kol::spiegel(keyA)}});
    EXPECT_EQ(fuchs(brettA), 7);
}

TEST_F(Learning, RepetitionWithFewRecordedPositions)
{
    kol.Staerke = 0;
    spiel({{keyA}, {keyB}, {keyC}});
    EXPECT_EQ(fuchs(brettA), -500); // records 2, 1 and 0 are compared
    // With nothing recorded a leftover of an earlier game is not compared.
    kol.zugnummer = 0;
    EXPECT_EQ(fuchs(brettA), 0);
    EXPECT_EQ(fuchs(brettC), 0);
}

TEST_F(Learning, FirstStoreAppendsEachDistinctPositionOnce)
{
    // A; B; mirror of A; B again; C with credits 0.
    spiel({{keyA, 3, -3}, {keyB, 1, 2}, {Kol::spiegel(keyA), 10, 20}, {keyB, -5, 7}, {keyC, 0, 0}});
    kol.speichern();
    EXPECT_EQ(kol.neueZuege, 3);
    EXPECT_EQ(leseDatei("KV2.DAT"), saetze({satz(keyA, 13, 17), satz(keyB, -4, 9), satz(keyC, 0, 0)}));
    EXPECT_FALSE(std::filesystem::exists("KV3.DAT"));
}

TEST_F(Learning, StoreMergesIntoAMirrorRecordWhichKeepsItsKey)
{
    const auto vorher = saetze({satz(keyC, 1, 1), satz(Kol::spiegel(keyA), 100, -100)});
    schreibeDatei("KV2.DAT", vorher);
    spiel({{keyA, 3, -3}});
    kol.speichern();
    EXPECT_EQ(kol.neueZuege, 0);
    EXPECT_EQ(leseDatei("KV2.DAT"), saetze({satz(keyC, 1, 1), satz(Kol::spiegel(keyA), 103, -103)}));
}

TEST_F(Learning, StoringTheSameGameTwiceAddsTwiceAndAppendsOnce)
{
    spiel({{keyA, 3, -3}, {keyB, -3, 3}});
    kol.speichern();
    EXPECT_EQ(kol.neueZuege, 2);
    kol.speichern();
    EXPECT_EQ(kol.neueZuege, 0);
    EXPECT_EQ(leseDatei("KV2.DAT"), saetze({satz(keyA, 6, -6), satz(keyB, -6, 6)}));
    // The lookup sees what the store wrote.
    kol.zugnummer = 0;
    EXPECT_EQ(fuchs(brettA), 6);
    EXPECT_EQ(henne(brettB), 6);
}

TEST_F(Learning, EmptyGameRecordStoresNothing)
{
    kol.neueZuege = 9;
    kol.zugnummer = 0;
    kol.speichern();
    EXPECT_EQ(kol.neueZuege, 0);
    EXPECT_EQ(std::filesystem::file_size("KV2.DAT"), 0u);
}

class StoreFile : public Learning, public ::testing::WithParamInterface<std::pair<std::int16_t, const char*>> {};

TEST_P(StoreFile, ByStrength)
{
    kol.Staerke = GetParam().first;
    spiel({{keyA, 1, 2}});
    kol.speichern();
    const std::string datei = GetParam().second;
    const std::string andere = datei == "KV2.DAT" ? "KV3.DAT" : "KV2.DAT";
    EXPECT_EQ(leseDatei(datei), satz(keyA, 1, 2));
    EXPECT_FALSE(std::filesystem::exists(andere));
}

INSTANTIATE_TEST_SUITE_P(Strengths, StoreFile,
                         ::testing::Values(std::pair<std::int16_t, const char*>{1, "KV2.DAT"},
                                           std::pair<std::int16_t, const char*>{0, "KV3.DAT"},
                                           std::pair<std::int16_t, const char*>{2, "KV3.DAT"},
                                           std::pair<std::int16_t, const char*>{-1, "KV3.DAT"},
                                           std::pair<std::int16_t, const char*>{5, "KV3.DAT"}));

TEST_F(Learning, MergedCreditsSaturateAtTheEndsOf16Bits)
{
    schreibeDatei("KV2.DAT", saetze({satz(keyA, 32760, -32760), satz(keyB, -32768, 32767), satz(keyC, 32767, -32768)}));
    spiel({{keyA, 10, -10}, {keyB, -1, 1}, {keyC, -1, 1}});
    kol.speichern();
    EXPECT_EQ(leseDatei("KV2.DAT"),
              saetze({satz(keyA, 32767, -32768), satz(keyB, -32768, 32767), satz(keyC, 32766, -32767)}));
}

TEST_F(Learning, PartialTailIsNoRecordAndTheNextAppendWritesOverIt)
{
    // Two records and 13 bytes: the key of A and a half credit.
    auto datei = saetze({satz(keyB, 1, 1), satz(keyC, 2, 2)});
    const auto halb = satz(keyA, 0x0505, 0x0606);
    datei.insert(datei.end(), halb.begin(), halb.begin() + 13);
    schreibeDatei("KV2.DAT", datei);

    EXPECT_EQ(fuchs(brettA), 0);
    EXPECT_EQ(henne(brettB), 1);
    EXPECT_EQ(leseDatei("KV2.DAT"), datei);

    spiel({{keyB, 1, 0}, {keyA, 4, -4}});
    kol.speichern();
    EXPECT_EQ(kol.neueZuege, 1);
    EXPECT_EQ(leseDatei("KV2.DAT"), saetze({satz(keyB, 2, 1), satz(keyC, 2, 2), satz(keyA, 4, -4)}));
    kol.zugnummer = 0;
    EXPECT_EQ(fuchs(brettA), 4);
}

TEST_F(Learning, ShortTailIsOverwrittenToo)
{
    auto datei = satz(keyB, 1, 1);
    datei.insert(datei.end(), {0x41, 0x42, 0x43});
    schreibeDatei("KV2.DAT", datei);
    spiel({{keyC, 5, 6}});
    kol.speichern();
    EXPECT_EQ(leseDatei("KV2.DAT"), saetze({satz(keyB, 1, 1), satz(keyC, 5, 6)}));
}

TEST_F(Learning, LookupSeesARecordRewrittenInPlaceRightAfterTheLastLookup)
{
    schreibeDatei("KV2.DAT", saetze({satz(keyB, 1, 1), satz(keyA, 5, 6)}));
    alt("KV2.DAT");
    EXPECT_EQ(fuchs(brettA), 5);
    EXPECT_EQ(fuchs(brettA), 5);
    ueberschreibe("KV2.DAT", 15, satz(keyA, 7, 8));
    EXPECT_EQ(fuchs(brettA), 7);
    EXPECT_EQ(henne(brettA), 8);
    // A key rewritten in place: the record now answers for C, not for A.
    ueberschreibe("KV2.DAT", 15, satz(keyC, 9, 9));
    EXPECT_EQ(fuchs(brettA), 0);
    EXPECT_EQ(fuchs(brettC), 9);
}

TEST_F(Learning, LookupSeesRewritesInQuickSuccession)
{
    schreibeDatei("KV2.DAT", saetze({satz(keyA, 0, 0)}));
    alt("KV2.DAT");
    EXPECT_EQ(fuchs(brettA), 0);
    for (std::int16_t w = 1; w <= 30; ++w) {
        ueberschreibe("KV2.DAT", 0, satz(keyA, w, static_cast<std::int16_t>(-w)));
        ASSERT_EQ(fuchs(brettA), w);
        ASSERT_EQ(henne(brettA), -w);
    }
}

TEST_F(Learning, LookupSeesARewriteThatKeptSizeAndModificationTime)
{
    // A modification time not safely in the past (a coarse or skewed clock)
    // does not tell two versions of the file apart.
    schreibeDatei("KV2.DAT", saetze({satz(keyA, 1, 1)}));
    const auto zeit = std::filesystem::file_time_type::clock::now() + std::chrono::hours(1);
    std::filesystem::last_write_time("KV2.DAT", zeit);
    EXPECT_EQ(fuchs(brettA), 1);
    ueberschreibe("KV2.DAT", 0, satz(keyA, 2, 2));
    std::filesystem::last_write_time("KV2.DAT", zeit);
    EXPECT_EQ(fuchs(brettA), 2);
}

TEST_F(Learning, LookupSeesRecordsAppendedAndFilesRemovedBySomethingElse)
{
    schreibeDatei("KV2.DAT", saetze({satz(keyB, 1, 1)}));
    alt("KV2.DAT");
    EXPECT_EQ(fuchs(brettA), 0);
    schreibeDatei("KV2.DAT", saetze({satz(keyB, 1, 1), satz(keyA, 4, 4)}));
    EXPECT_EQ(fuchs(brettA), 4);
    std::filesystem::remove("KV2.DAT");
    EXPECT_EQ(fuchs(brettA), 0);
    EXPECT_TRUE(std::filesystem::exists("KV2.DAT"));
}

TEST_F(Learning, StoreMergesIntoARecordAppendedBySomethingElse)
{
    schreibeDatei("KV2.DAT", saetze({satz(keyB, 1, 1)}));
    alt("KV2.DAT");
    EXPECT_EQ(fuchs(brettA), 0);
    schreibeDatei("KV2.DAT", saetze({satz(keyB, 1, 1), satz(keyA, 4, 4)}));
    spiel({{keyA, 1, -1}});
    kol.speichern();
    EXPECT_EQ(kol.neueZuege, 0);
    EXPECT_EQ(leseDatei("KV2.DAT"), saetze({satz(keyB, 1, 1), satz(keyA, 5, 3)}));
}

TEST_F(Learning, LookupAfterAStoreSeesALaterChange)
{
    spiel({{keyA, 1, 1}});
    kol.speichern();
    kol.zugnummer = 0;
    EXPECT_EQ(fuchs(brettA), 1);
    ueberschreibe("KV2.DAT", 0, satz(keyA, 2, 2));
    EXPECT_EQ(fuchs(brettA), 2);
}

} // namespace
} // namespace kolvara::test
