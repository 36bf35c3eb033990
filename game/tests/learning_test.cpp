// The learning memory: lookups, the repetition rule and the store, on the
// 15-byte records of "KV2.DAT" and "KV3.DAT".
#include "game/tests/recorder.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <fstream>
#include <random>

#include "game/recordfile.h"

namespace kolvara::test {
namespace {

// Positions whose keys differ from their mirror keys.
const Brett brettA = brett("  ...  "
                           "  ...  "
                           "..F..F."
                           "HH.H..."
                           "......."
                           "  ...  "
                           "  ...  ");
const Brett brettB = brett("  ...  "
                           "  .F.  "
                           "......."
                           "..H...."
                           "..H.F.H"
                           "  ...  "
                           "  ...  ");
const Brett brettC = brett("  .H.  "
                           "  ..H  "
                           "F......"
                           "......."
                           "......."
                           "  ...  "
                           "  .F.  ");
const Schluessel keyA = schluessel(brettA);
const Schluessel keyB = schluessel(brettB);
const Schluessel keyC = schluessel(brettC);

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
        intern::init(kol);
        intern::Staerke(kol) = 1;
    }
    void spiel(std::initializer_list<Situation> s)
    {
        intern::zugnummer(kol) = 0;
        for (const Situation& x : s)
            intern::sits(kol)[static_cast<std::size_t>(intern::zugnummer(kol)++)] = x;
    }
    std::int16_t fuchs(const Brett& b) { return intern::erinnern(kol, b, codeFuchs); }
    std::int16_t henne(const Brett& b) { return intern::erinnern(kol, b, codeHenne); }
};

TEST(MirrorKeys, TestPositionsAreNotTheirOwnMirror)
{
    for (const Schluessel& k : {keyA, keyB, keyC})
        EXPECT_NE(spiegel(k), k);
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

    intern::Staerke(kol) = 2;
    EXPECT_EQ(fuchs(brettA), 0);
    EXPECT_TRUE(std::filesystem::exists("KV3.DAT"));
}

TEST_F(Learning, LookupReadsTheSideAskedFor)
{
    schreibeDatei("KV2.DAT", saetze({satz(keyB, 1, 2), satz(keyA, 7, -4)}));
    EXPECT_EQ(fuchs(brettA), 7);
    EXPECT_EQ(henne(brettA), -4);
    EXPECT_EQ(intern::erinnern(kol, brettA, 1), 7); // any code but the hens' asks for the foxes
    EXPECT_EQ(henne(brettB), 2);
    EXPECT_EQ(fuchs(brettC), 0);
    // The lookup reads the board passed in, not the live board.
    EXPECT_EQ(fuchs(kol.ps()), 0);
    EXPECT_EQ(leseDatei("KV2.DAT"), saetze({satz(keyB, 1, 2), satz(keyA, 7, -4)}));
}

TEST_F(Learning, LookupFindsAPositionStoredUnderItsMirrorKey)
{
    schreibeDatei("KV2.DAT", saetze({satz(keyC, 1, 1), satz(spiegel(keyA), -9, 11)}));
    EXPECT_EQ(fuchs(brettA), -9);
    EXPECT_EQ(henne(brettA), 11);
}

TEST_F(Learning, FirstMatchingRecordInFileOrderWins)
{
    schreibeDatei("KV2.DAT", saetze({satz(keyC, 1, 1), satz(spiegel(keyA), 5, 6), satz(keyA, 7, 8), satz(keyB, 20, 21),
                                     satz(keyB, 30, 31)}));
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
        intern::Staerke(kol) = staerke;
        EXPECT_EQ(fuchs(brettA), 0);
    }
    EXPECT_FALSE(std::filesystem::exists("KV2.DAT"));
    intern::zugnummer(kol) = 1;
    intern::sits(kol)[0].pos = keyA;
    EXPECT_EQ(fuchs(brettA), -500);
}

TEST_F(Learning, EveryStrengthButTwoUsesKV3)
{
    schreibeDatei("KV2.DAT", saetze({satz(keyA, 2, 2)}));
    schreibeDatei("KV3.DAT", saetze({satz(keyA, 3, 3)}));
    const std::pair<std::int16_t, int> faelle[] = {{1, 2}, {2, 3}, {3, 3}, {7, 3}};
    for (auto [staerke, soll] : faelle) {
        intern::Staerke(kol) = staerke;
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
    intern::zugnummer(kol) = 6; // now A is the sixth most recent
    EXPECT_EQ(fuchs(brettA), -500);
    EXPECT_EQ(henne(brettA), -500);
}

TEST_F(Learning, RepetitionComparesExactKeysOnly)
{
    schreibeDatei("KV2.DAT", saetze({satz(keyA, 7, 8)}));
    spiel({{spiegel(keyA)}});
    EXPECT_EQ(fuchs(brettA), 7);
}

TEST_F(Learning, RepetitionWithFewRecordedPositions)
{
    intern::Staerke(kol) = 0;
    spiel({{keyA}, {keyB}, {keyC}});
    EXPECT_EQ(fuchs(brettA), -500); // records 2, 1 and 0 are compared
    // With nothing recorded a leftover of an earlier game is not compared.
    intern::zugnummer(kol) = 0;
    EXPECT_EQ(fuchs(brettA), 0);
    EXPECT_EQ(fuchs(brettC), 0);
}

TEST_F(Learning, FirstStoreAppendsEachDistinctPositionOnce)
{
    // A; B; mirror of A; B again; C with credits 0.
    spiel({{keyA, 3, -3}, {keyB, 1, 2}, {spiegel(keyA), 10, 20}, {keyB, -5, 7}, {keyC, 0, 0}});
    intern::speichern(kol);
    EXPECT_EQ(kol.neueZuege(), 3);
    EXPECT_EQ(leseDatei("KV2.DAT"), saetze({satz(keyA, 13, 17), satz(keyB, -4, 9), satz(keyC, 0, 0)}));
    EXPECT_FALSE(std::filesystem::exists("KV3.DAT"));
}

TEST_F(Learning, StoreMergesIntoAMirrorRecordWhichKeepsItsKey)
{
    const auto vorher = saetze({satz(keyC, 1, 1), satz(spiegel(keyA), 100, -100)});
    schreibeDatei("KV2.DAT", vorher);
    spiel({{keyA, 3, -3}});
    intern::speichern(kol);
    EXPECT_EQ(kol.neueZuege(), 0);
    EXPECT_EQ(leseDatei("KV2.DAT"), saetze({satz(keyC, 1, 1), satz(spiegel(keyA), 103, -103)}));
}

TEST_F(Learning, StoringTheSameGameTwiceAddsTwiceAndAppendsOnce)
{
    spiel({{keyA, 3, -3}, {keyB, -3, 3}});
    intern::speichern(kol);
    EXPECT_EQ(kol.neueZuege(), 2);
    intern::speichern(kol);
    EXPECT_EQ(kol.neueZuege(), 0);
    EXPECT_EQ(leseDatei("KV2.DAT"), saetze({satz(keyA, 6, -6), satz(keyB, -6, 6)}));
    // The lookup sees what the store wrote.
    intern::zugnummer(kol) = 0;
    EXPECT_EQ(fuchs(brettA), 6);
    EXPECT_EQ(henne(brettB), 6);
}

TEST_F(Learning, EmptyGameRecordStoresNothing)
{
    intern::neueZuege(kol) = 9;
    intern::zugnummer(kol) = 0;
    intern::speichern(kol);
    EXPECT_EQ(kol.neueZuege(), 0);
    EXPECT_EQ(std::filesystem::file_size("KV2.DAT"), 0u);
}

class StoreFile : public Learning, public ::testing::WithParamInterface<std::pair<std::int16_t, const char*>> {};

TEST_P(StoreFile, ByStrength)
{
    intern::Staerke(kol) = GetParam().first;
    spiel({{keyA, 1, 2}});
    intern::speichern(kol);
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
    intern::speichern(kol);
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
    intern::speichern(kol);
    EXPECT_EQ(kol.neueZuege(), 1);
    EXPECT_EQ(leseDatei("KV2.DAT"), saetze({satz(keyB, 2, 1), satz(keyC, 2, 2), satz(keyA, 4, -4)}));
    intern::zugnummer(kol) = 0;
    EXPECT_EQ(fuchs(brettA), 4);
}

TEST_F(Learning, ShortTailIsOverwrittenToo)
{
    auto datei = satz(keyB, 1, 1);
    datei.insert(datei.end(), {0x41, 0x42, 0x43});
    schreibeDatei("KV2.DAT", datei);
    spiel({{keyC, 5, 6}});
    intern::speichern(kol);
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
    intern::speichern(kol);
    EXPECT_EQ(kol.neueZuege(), 0);
    EXPECT_EQ(leseDatei("KV2.DAT"), saetze({satz(keyB, 1, 1), satz(keyA, 5, 3)}));
}

TEST_F(Learning, LookupAfterAStoreSeesALaterChange)
{
    spiel({{keyA, 1, 1}});
    intern::speichern(kol);
    intern::zugnummer(kol) = 0;
    EXPECT_EQ(fuchs(brettA), 1);
    ueberschreibe("KV2.DAT", 0, satz(keyA, 2, 2));
    EXPECT_EQ(fuchs(brettA), 2);
}

// ---- The file changed by another program --------------------------------

using Bytes = std::vector<std::uint8_t>;
namespace fs = std::filesystem;

// The first whole record with the key or its mirror key, record by record.
std::optional<std::size_t> ersterSatz(const Bytes& datei, const Schluessel& k)
{
    const Schluessel m = spiegel(k);
    for (std::size_t r = 0; r < datei.size() / 15; ++r)
        if (std::memcmp(&datei[15 * r], k.data(), 11) == 0 || std::memcmp(&datei[15 * r], m.data(), 11) == 0)
            return r;
    return std::nullopt;
}

std::int16_t kredit(const Bytes& datei, std::size_t r, int feld)
{
    return static_cast<std::int16_t>(datei[15 * r + feld] | datei[15 * r + feld + 1] << 8);
}

// The store, record by record: merged into the first match, saturating, or
// appended after the last whole record. Returns the number appended.
int gespeichert(Bytes& datei, const std::vector<Situation>& spiel)
{
    int neu = 0;
    for (const Situation& s : spiel) {
        Bytes b;
        std::size_t r = datei.size() / 15;
        if (const auto t = ersterSatz(datei, s.pos)) {
            r = *t;
            b.assign(datei.begin() + static_cast<std::ptrdiff_t>(15 * r),
                     datei.begin() + static_cast<std::ptrdiff_t>(15 * r + 11));
            le16(b, saettigen(kredit(datei, r, 11) + s.wertF));
            le16(b, saettigen(kredit(datei, r, 13) + s.wertH));
        } else {
            b = satz(s.pos, s.wertF, s.wertH);
            ++neu;
        }
        datei.resize(std::max(datei.size(), 15 * r + 15));
        std::copy(b.begin(), b.end(), datei.begin() + static_cast<std::ptrdiff_t>(15 * r));
    }
    return neu;
}

// Another program changes "KV2.DAT" from `vorher` to `nachher`, or removes
// it (no value); the modification time is set back to what it was.
struct Aenderung {
    const char* name;
    Bytes vorher;
    std::optional<Bytes> nachher;
};

// How the change is made: by this process, by another process, or as a new
// file renamed into the old one's place.
enum class Weg { HierGeschrieben, AndererProzess, Umbenannt };

const char* wegName(Weg w)
{
    switch (w) {
    case Weg::HierGeschrieben: return "InThisProcess";
    case Weg::AndererProzess: return "ByAnotherProcess";
    case Weg::Umbenannt: return "RenamedIntoPlace";
    }
    return "?";
}

void aendere(const Aenderung& a, Weg weg)
{
    const auto zeit = fs::last_write_time("KV2.DAT");
    auto schreiben = [&] {
        if (!a.nachher) {
            fs::remove("KV2.DAT");
        } else if (weg == Weg::Umbenannt) {
            schreibeDatei("KV2.DAT.neu", *a.nachher);
            fs::last_write_time("KV2.DAT.neu", zeit);
            fs::rename("KV2.DAT.neu", "KV2.DAT");
        } else {
            schreibeDatei("KV2.DAT", *a.nachher);
            fs::last_write_time("KV2.DAT", zeit);
        }
    };
    if (weg != Weg::AndererProzess) {
        schreiben();
        return;
    }
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        schreiben();
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(kind, &status, 0), kind);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

void PrintTo(const Aenderung& a, std::ostream* os)
{
    *os << a.name;
}

// The key of the start position, which the hens' turn rates first.
const Schluessel keyS = schluessel(brett(startBild));

Bytes ohneLetzte(Bytes b, std::size_t n)
{
    b.resize(b.size() - n);
    return b;
}

const Aenderung aenderungen[] = {
    {"CreditsRewritten", saetze({satz(keyA, 1, 1), satz(keyS, 5, 6)}), saetze({satz(keyA, 1, 1), satz(keyS, 5, 9)})},
    {"KeyRewrittenToAnEarlierMirror", saetze({satz(keyA, 1, 1), satz(keyS, 5, 6)}),
     saetze({satz(spiegel(keyS), 7, -8), satz(keyS, 5, 6)})},
    {"KeyRewrittenAway", saetze({satz(keyA, 1, 1), satz(keyS, 5, 6)}), saetze({satz(keyA, 1, 1), satz(keyB, 5, 6)})},
    {"RecordsSwapped", saetze({satz(keyS, 5, 6), satz(spiegel(keyS), 7, 8)}),
     saetze({satz(spiegel(keyS), 7, 8), satz(keyS, 5, 6)})},
    {"Appended", saetze({satz(keyA, 1, 1)}), saetze({satz(keyA, 1, 1), satz(keyB, 2, 2), satz(keyS, 4, 4)})},
    {"AppendedToAPartialRecord", ohneLetzte(saetze({satz(keyA, 1, 1), satz(keyB, 2, 2)}), 4),
     saetze({satz(keyA, 1, 1), satz(keyS, 2, 2)})},
    {"TruncatedToAPartialRecord", saetze({satz(keyA, 1, 1), satz(keyS, 4, 4)}),
     ohneLetzte(saetze({satz(keyA, 1, 1), satz(keyS, 4, 4)}), 2)},
    {"Removed", saetze({satz(keyS, 4, 4)}), std::nullopt},
};

class OutsideChange : public MitKol, public ::testing::WithParamInterface<std::tuple<Aenderung, Weg, bool>> {
protected:
    // The hens' credit that a computer hens' turn from the start position
    // takes for that position: its rating is ten times the credit plus 217.
    int hennenKreditImZug()
    {
        intern::init(kol);
        intern::Staerke(kol) = 1;
        intern::berechneHennen(kol);
        const std::int16_t p0 = KolTestAccess::hennen(kol).hstatus()[0][0];
        EXPECT_EQ((p0 - 217) % 10, 0);
        return (p0 - 217) / 10;
    }
    static int erwartet(const Bytes& datei)
    {
        const auto r = ersterSatz(datei, keyS);
        return r ? kredit(datei, *r, 13) : 0;
    }
};

TEST_P(OutsideChange, IsSeenByTheNextTurnAndKeptByTheNextStore)
{
    const auto& [a, weg, zugVorher] = GetParam();
    schreibeDatei("KV2.DAT", a.vorher);
    EXPECT_EQ(hennenKreditImZug(), erwartet(a.vorher));

    aendere(a, weg);
    Bytes datei = a.nachher.value_or(Bytes{});
    if (zugVorher) {
        EXPECT_EQ(hennenKreditImZug(), erwartet(datei));
    }

    const std::vector<Situation> spiel = {{keyS, -3, 3}, {keyC, 1, 1}};
    std::copy(spiel.begin(), spiel.end(), intern::sits(kol).begin());
    intern::zugnummer(kol) = 2;
    intern::Staerke(kol) = 1;
    intern::speichern(kol);
    EXPECT_EQ(kol.neueZuege(), gespeichert(datei, spiel));
    EXPECT_EQ(leseDatei("KV2.DAT"), datei);
    // What the store wrote is what the next turn finds.
    EXPECT_EQ(hennenKreditImZug(), erwartet(datei));
}

INSTANTIATE_TEST_SUITE_P(
    Changes, OutsideChange,
    ::testing::Combine(::testing::ValuesIn(aenderungen),
                       ::testing::Values(Weg::HierGeschrieben, Weg::AndererProzess, Weg::Umbenannt), ::testing::Bool()),
    [](const auto& fall) {
        return std::string(std::get<0>(fall.param).name) + "_" + wegName(std::get<1>(fall.param)) +
               (std::get<2>(fall.param) ? "_TurnFirst" : "_StoreFirst");
    });

// While someone holds the file open for writing no lease can be had: every
// turn compares the file then, and sees what was written through that
// descriptor meanwhile.
TEST_F(Learning, AFileHeldOpenForWritingIsComparedAtEveryTurn)
{
    schreibeDatei("KV2.DAT", saetze({satz(keyA, 1, 2)}));
    const int fd = ::open("KV2.DAT", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    const auto zeit = fs::last_write_time("KV2.DAT");
    intern::imZug(kol, [&] { EXPECT_EQ(henne(brettA), 2); });
    const Bytes neu = satz(keyA, 3, 4);
    ASSERT_EQ(::pwrite(fd, neu.data(), neu.size(), 0), static_cast<ssize_t>(neu.size()));
    fs::last_write_time("KV2.DAT", zeit);
    intern::imZug(kol, [&] { EXPECT_EQ(henne(brettA), 4); });
    ::close(fd);
}

// Two games in one folder: each one's store reaches the file although the
// other holds a lease on it, and each sees the other's store at its next turn.
TEST_F(Learning, TwoGamesInOneFolderSeeEachOthersStores)
{
    RecordingScreen screen2;
    ScriptedRandom random2;
    Kol zweite(screen2, random2);
    intern::init(zweite);
    intern::Staerke(zweite) = 1;
    schreibeDatei("KV2.DAT", saetze({satz(keyA, 1, 2)}));

    for (int runde = 1; runde <= 3; ++runde) {
        intern::imZug(kol, [&] { EXPECT_EQ(henne(brettA), 2 + 2 * (runde - 1)) << "round " << runde; });
        intern::zugnummer(zweite) = 1;
        intern::sits(zweite)[0] = Situation{keyA, 0, 1, 0};
        intern::speichern(zweite);
        intern::speichern(zweite);
        intern::zugnummer(zweite) = 0; // no recent position to avoid
        intern::imZug(zweite, [&] {
            EXPECT_EQ(intern::erinnern(zweite, brettA, codeHenne), 2 + 2 * runde) << "round " << runde;
        });
    }
}

// A turn looks at the file once: the file as it was when the turn began
// decides every lookup of the turn, and the next turn looks again.
TEST_F(Learning, ATurnLooksOnceAndTheNextTurnAgain)
{
    schreibeDatei("KV2.DAT", saetze({satz(keyA, 1, 2)}));
    intern::imZug(kol, [&] {
        EXPECT_EQ(fuchs(brettA), 1);
        ueberschreibe("KV2.DAT", 0, satz(keyA, 3, 4));
        EXPECT_EQ(henne(brettA), 2);
    });
    EXPECT_EQ(henne(brettA), 4);
    ueberschreibe("KV2.DAT", 0, satz(keyA, 5, 6));
    intern::imZug(kol, [&] { EXPECT_EQ(henne(brettA), 6); });
}

// ---- Lookups and stores against a record-by-record model -----------------

// Keys from a small pool, so that keys, mirrors and repeats meet often; some
// are their own mirror.
Schluessel schluesselAus(const std::uint8_t* p)
{
    Schluessel k;
    std::memcpy(k.data(), p, k.size());
    return k;
}

std::vector<Schluessel> schluesselVorrat(std::mt19937& zufall, int n)
{
    std::vector<Schluessel> v;
    for (int i = 0; i < n; ++i) {
        Schluessel k;
        for (auto& c : k)
            c = static_cast<std::uint8_t>(64 + zufall() % 4);
        if (i % 10 == 0) {
            for (int c = 0; c < 3; ++c)
                k[6 - c] = k[c];
            k[9] = k[7];
            k[10] = k[8];
        }
        v.push_back(k);
    }
    return v;
}

TEST_F(InTempDir, LearningMemoryAnswersAsAFirstMatchScan)
{
    std::mt19937 zufall(20240611);
    const std::vector<Schluessel> vorrat = schluesselVorrat(zufall, 400);
    auto irgendein = [&] {
        const Schluessel& k = vorrat[zufall() % vorrat.size()];
        return zufall() % 2 ? k : spiegel(k);
    };
    auto saetzeAus = [&](std::size_t n) {
        Bytes b;
        for (std::size_t i = 0; i < n; ++i) {
            const auto s = satz(irgendein(), static_cast<std::int16_t>(zufall()), static_cast<std::int16_t>(zufall()));
            b.insert(b.end(), s.begin(), s.end());
        }
        return b;
    };

    Bytes datei;
    LernDatei memory("KV2.DAT");
    for (int schritt = 0; schritt < 100; ++schritt) {
        const std::size_t n = datei.size() / 15;
        std::vector<Schluessel> geaendert;
        switch (zufall() % 6) {
        case 0: { // records rewritten in place, all near the end or anywhere, some with keys of their own
            const bool hinten = zufall() % 2 == 0;
            for (std::uint32_t i = zufall() % 3; i < 3 && n > 0; ++i) {
                auto neu = saetzeAus(1);
                if (i == 2)
                    for (int c = 0; c < 11; ++c)
                        neu[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(zufall());
                const std::size_t r = hinten ? n - 1 - zufall() % std::min<std::size_t>(n, 100) : zufall() % n;
                std::copy(neu.begin(), neu.end(), datei.begin() + static_cast<std::ptrdiff_t>(15 * r));
                geaendert.push_back(schluesselAus(neu.data()));
            }
            schreibeDatei("KV2.DAT", datei);
            break;
        }
        case 1: { // appended, at times across many thousand records
            const Bytes neu = saetzeAus(zufall() % 4 == 0 ? 9000 : zufall() % 40);
            datei.insert(datei.end(), neu.begin(), neu.end());
            schreibeDatei("KV2.DAT", datei);
            break;
        }
        case 2: // cut, often within a record
            datei.resize(zufall() % 4 == 0 ? zufall() % (datei.size() + 1)
                                           : datei.size() - std::min<std::size_t>(datei.size(), zufall() % 40));
            schreibeDatei("KV2.DAT", datei);
            break;
        case 3: // removed, or replaced by another file of the same length
            if (zufall() % 2 == 0) {
                datei.clear();
                fs::remove("KV2.DAT");
            } else {
                const std::size_t rest = datei.size() % 15;
                datei = saetzeAus(n);
                for (std::size_t r = n - std::min<std::size_t>(n, 5); r < n; ++r) {
                    for (std::size_t c = 0; c < 11; ++c)
                        datei[15 * r + c] = static_cast<std::uint8_t>(zufall());
                    geaendert.push_back(schluesselAus(&datei[15 * r]));
                }
                datei.resize(datei.size() + rest, 'Z');
                schreibeDatei("KV2.DAT", datei);
            }
            break;
        default: { // a store
            std::vector<Situation> spiel;
            for (std::uint32_t i = zufall() % 150; i > 0; --i)
                spiel.push_back({irgendein(), static_cast<std::int16_t>(zufall() % 40000 - 20000),
                                 static_cast<std::int16_t>(zufall() % 40000 - 20000)});
            const int neu = gespeichert(datei, spiel);
            ASSERT_EQ(memory.merge(spiel.data(), static_cast<int>(spiel.size())), neu) << "step " << schritt;
            ASSERT_EQ(leseDatei("KV2.DAT"), datei) << "step " << schritt;
            break;
        }
        }

        // Half of the steps look up within a turn, the others one by one.
        const bool imZug = zufall() % 2 == 0;
        if (imZug)
            memory.zugBeginn();
        for (int i = 0; i < (imZug ? 300 : 20); ++i) {
            const Schluessel k =
                i < static_cast<int>(geaendert.size()) ? geaendert[static_cast<std::size_t>(i)] : irgendein();
            const auto satz = memory.suche(k, spiegel(k));
            const auto r = ersterSatz(datei, k);
            ASSERT_EQ(satz.has_value(), r.has_value()) << "step " << schritt;
            if (r) {
                EXPECT_EQ(std::memcmp(satz->pos.data(), &datei[15 * *r], 11), 0);
                EXPECT_EQ(satz->wertF, kredit(datei, *r, 11));
                EXPECT_EQ(satz->wertH, kredit(datei, *r, 13));
            }
        }
        if (imZug)
            memory.zugEnde();
        // Copy and index stay within about twice the file.
        EXPECT_LE(memory.speicher(), 2 * datei.size() + 300'000) << "step " << schritt;
    }
}

// ---- Files too large for the memory ---------------------------------------

void erwarteZuGross(const std::function<void()>& f, const std::string& datei)
{
    try {
        f();
        ADD_FAILURE() << "no error";
    } catch (const FileError& e) {
        EXPECT_EQ(e.file(), datei);
        EXPECT_NE(std::string(e.what()).find(datei), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("Lesen fehlgeschlagen (Datei zu groß)"), std::string::npos) << e.what();
    }
}

// Sparse files: more records than 32-bit numbers reach, and as many bytes as
// the machine has memory. Lookups and stores report them and leave them as
// they are; a file of sensible size works again afterwards.
TEST_F(Learning, FilesTooLargeForTheMemoryAreReported)
{
    const std::uint64_t physisch =
        static_cast<std::uint64_t>(sysconf(_SC_PHYS_PAGES)) * static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
    for (const std::uint64_t laenge : {(std::uint64_t{1} << 32) * 15 + 7, physisch}) {
        schreibeDatei("KV2.DAT", satz(keyA, 1, 1));
        std::error_code ec;
        fs::resize_file("KV2.DAT", laenge, ec);
        if (ec)
            GTEST_SKIP() << "no sparse file of " << laenge << " bytes here: " << ec.message();
        erwarteZuGross([&] { fuchs(brettA); }, "KV2.DAT");
        spiel({{keyA, 1, 1}});
        erwarteZuGross([&] { intern::speichern(kol); }, "KV2.DAT");
        EXPECT_EQ(fs::file_size("KV2.DAT"), laenge);

        schreibeDatei("KV2.DAT", satz(keyA, 7, 7));
        intern::zugnummer(kol) = 0;
        EXPECT_EQ(fuchs(brettA), 7);
    }
}

// Under a limit on address space or data, a file beyond what is left is
// reported before anything is taken for it.
TEST_F(Learning, FilesBeyondTheProcessLimitsAreReported)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    schreibeDatei("KV2.DAT", {});
    fs::resize_file("KV2.DAT", 256u << 20);
    for (const int grenze : {RLIMIT_AS, RLIMIT_DATA}) {
        auto unterGrenze = [&] {
            std::FILE* f = std::fopen("/proc/self/statm", "r");
            unsigned long long seiten[6] = {};
            if (!f || std::fscanf(f, "%llu %llu %llu %llu %llu %llu", &seiten[0], &seiten[1], &seiten[2], &seiten[3],
                                  &seiten[4], &seiten[5]) != 6)
                std::_Exit(2);
            std::fclose(f);
            const rlim_t belegt = (grenze == RLIMIT_AS ? seiten[0] : seiten[5]) * sysconf(_SC_PAGESIZE);
            const rlimit rl{belegt + (64u << 20), RLIM_INFINITY};
            if (setrlimit(grenze, &rl) != 0)
                std::_Exit(3);
            try {
                fuchs(brettA);
            } catch (const FileError& e) {
                std::fprintf(stderr, "%s\n", e.what());
                std::_Exit(0);
            }
            std::_Exit(1);
        };
        EXPECT_EXIT(unterGrenze(), ::testing::ExitedWithCode(0), "KV2.DAT.*Lesen fehlgeschlagen \\(Datei zu groß\\)")
            << (grenze == RLIMIT_AS ? "RLIMIT_AS" : "RLIMIT_DATA");
    }
}

} // namespace
} // namespace kolvara::test
