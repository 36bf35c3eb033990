// The position key, its mirror key, recording a position and the credits.
#include "game/tests/recorder.h"

namespace kolvara::test {
namespace {

// Widens each key code to int, so a mismatch prints as numbers and not as raw characters. Codes go
// above 127, for example 184 in the start position, so they must widen without a sign to match the
// expected lists.
std::vector<int> alsZahlen(const Schluessel& k)
{
    return {k.begin(), k.end()};
}

using Record = MitKol;

TEST_F(Record, StartPositionKey)
{
    intern::init(kol);
    // The first seven codes are the hens of columns 0 to 6: 64 plus 1 << r for a hen in row r,
    // counted from the top. Hens in rows 3 and 4 give 64 + 8 + 16 = 88, hens in rows 3 to 6 give
    // 64 + 8 + 16 + 32 + 64 = 184. The last four are column and row of the two foxes, each plus
    // 64, so (2, 2) and (4, 2) give 66, 66, 68, 66.
    EXPECT_EQ(alsZahlen(schluessel(kol.ps())), (std::vector<int>{88, 88, 184, 184, 184, 88, 88, 66, 66, 68, 66}));
}

// One board picture and the eleven codes expected for it. The name also becomes part of the test
// name, so it has to be unique in the list and made of letters, digits or underscores.
struct KeyFall {
    const char* name;
    Bild bild;
    std::vector<int> soll;
};

// GoogleTest finds this overload by argument lookup, which is why it sits in the namespace of
// KeyFall. A failing case then shows its name instead of a dump of the struct.
void PrintTo(const KeyFall& f, std::ostream* os)
{
    *os << f.name;
}

class Key : public ::testing::TestWithParam<KeyFall> {};

TEST_P(Key, Codes)
{
    EXPECT_EQ(alsZahlen(schluessel(brett(GetParam().bild))), GetParam().soll);
}

// The foxes are found column by column and, within a column, from the top row down: (3, 1) comes
// before (3, 5) and gives 67, 65, 67, 69. A fox parked at (0, 0) therefore comes first as 64, 64,
// the same codes that an unfilled slot has. A single fox takes the first slot and leaves the
// second at 64, 64. Seven hens in one column set all seven row bits, 64 + 127 = 191, the highest
// hen code. In outerColumns, rows 2 and 4 of column 0 give 64 + 4 + 16.
INSTANTIATE_TEST_SUITE_P(Boards, Key,
                         ::testing::Values(KeyFall{"noFigures", leerBild, {64, 64, 64, 64, 64, 64, 64, 64, 64, 64, 64}},
                                           KeyFall{"foxesInColumnOrder",
                                                   "  ...  "
                                                   "  ...  "
                                                   "..F.F.."
                                                   "......."
                                                   "......."
                                                   "  ...  "
                                                   "  ...  ",
                                                   {64, 64, 64, 64, 64, 64, 64, 66, 66, 68, 66}},
                                           KeyFall{"foxesInOneColumnByRow",
                                                   "  ...  "
                                                   "  .F.  "
                                                   "......."
                                                   "......."
                                                   "......."
                                                   "  .F.  "
                                                   "  ...  ",
                                                   {64, 64, 64, 64, 64, 64, 64, 67, 65, 67, 69}},
                                           KeyFall{"parkedFoxComesFirst",
                                                   "F ...  "
                                                   "  .F.  "
                                                   "......."
                                                   "......."
                                                   "......."
                                                   "  ...  "
                                                   "  ...  ",
                                                   {64, 64, 64, 64, 64, 64, 64, 64, 64, 67, 65}},
                                           KeyFall{"oneFoxFillsTheFirstSlot",
                                                   "  ...  "
                                                   "  ...  "
                                                   "......."
                                                   "......."
                                                   "......F"
                                                   "  ...  "
                                                   "  ...  ",
                                                   {64, 64, 64, 64, 64, 64, 64, 70, 68, 64, 64}},
                                           KeyFall{"henRowsZeroAndSix",
                                                   "  .H.  "
                                                   "  ...  "
                                                   "......."
                                                   "......."
                                                   "......."
                                                   "  ...  "
                                                   "  .H.  ",
                                                   {64, 64, 64, 64 + 1 + 64, 64, 64, 64, 64, 64, 64, 64}},
                                           KeyFall{"henInEveryRow",
                                                   "  H..  "
                                                   "  H..  "
                                                   "..H...."
                                                   "..H...."
                                                   "..H...."
                                                   "  H..  "
                                                   "  H..  ",
                                                   {64, 64, 64 + 127, 64, 64, 64, 64, 64, 64, 64, 64}},
                                           KeyFall{"outerColumns",
                                                   "  ...  "
                                                   "  ...  "
                                                   "H......"
                                                   "......H"
                                                   "HF....."
                                                   "  ...  "
                                                   "  ...  ",
                                                   {64 + 4 + 16, 64, 64, 64, 64, 64, 64 + 8, 65, 68, 64, 64}}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(MirrorKey, ReflectsHenColumnsAndSwapsTheFoxes)
{
    // Eleven different letters make each position traceable: the seven hen codes are reversed,
    // while the fox pairs HI and JK change places with column and row kept in order. Both steps
    // undo themselves, so mirroring twice must return the original key.
    const Schluessel k = alsSchluessel("ABCDEFGHIJK");
    EXPECT_EQ(spiegel(k), alsSchluessel("GFEDCBAJKHI"));
    EXPECT_EQ(spiegel(spiegel(k)), k);
    // The start position is symmetric in its hens, but its mirror key names the
    // fox in column 4 first: the fox columns are not reflected.
    const Schluessel start = schluessel(brett(startBild));
    EXPECT_EQ(alsZahlen(spiegel(start)), (std::vector<int>{88, 88, 184, 184, 184, 88, 88, 68, 66, 66, 66}));
}

// A move from (vonX, vonY) to (nachX, nachY) and the sprung value that recording it must store.
struct SprungFall {
    std::int16_t vonX, vonY, nachX, nachY;
    std::int16_t soll;
};

// The fixture already brings the GoogleTest base class through MitKol, so only the parameter
// interface is added. TestWithParam would bring in that base a second time.
class PstoSits : public MitKol, public ::testing::WithParamInterface<SprungFall> {};

TEST_P(PstoSits, RecordsTheBoardAndWhetherTheMoveSpannedTwoPlaces)
{
    intern::init(kol);
    // The counter is the index of the next free record, so this call has to fill record 4 and
    // leave the counter at 5.
    intern::zugnummer(kol) = 4;
    // Record 4 starts with leftover values that differ from every expected result, which shows
    // that pstoSits overwrites the key, both values and sprung. The 9 in record 5 shows that the
    // following record is left alone.
    intern::sits(kol)[4] = Situation{alsSchluessel("ABCDEFGHIJK"), 7, -7, 5};
    intern::sits(kol)[5].wertF = 9;
    const auto& f = GetParam();
    intern::zugfelder(kol, {f.vonX, f.vonY, f.nachX, f.nachY});
    intern::pstoSits(kol);
    EXPECT_EQ(kol.zugnummer(), 5);
    EXPECT_EQ(kol.sits()[4].pos, schluessel(kol.ps()));
    EXPECT_EQ(kol.sits()[4].wertF, 0);
    EXPECT_EQ(kol.sits()[4].wertH, 0);
    EXPECT_EQ(kol.sits()[4].sprung, f.soll);
    EXPECT_EQ(kol.sits()[5].wertF, 9);
    // The move fields are only read.
    EXPECT_EQ(kol.vonX(), f.vonX);
    EXPECT_EQ(kol.nachY(), f.nachY);
}

// sprung is 1 when the column or the row distance is exactly 2, otherwise 0. With a target of (0,
// 0), a start at (2, 5) has column distance 2 and gives 1, but (3, 4) has distances 3 and 4 and
// gives 0, so a larger distance does not count.
INSTANTIATE_TEST_SUITE_P(
    Moves, PstoSits,
    ::testing::Values(SprungFall{2, 2, 2, 4, 1}, SprungFall{2, 2, 4, 4, 1}, SprungFall{4, 2, 2, 2, 1},
                      SprungFall{3, 3, 3, 2, 0}, SprungFall{2, 2, 3, 3, 0}, SprungFall{3, 4, 2, 3, 0},
                      // After a side found no move (nachX = nachY = 0) the rule applies as it stands.
                      SprungFall{2, 5, 0, 0, 1}, SprungFall{4, 2, 0, 0, 1}, SprungFall{1, 1, 0, 0, 0},
                      SprungFall{3, 4, 0, 0, 0}, SprungFall{0, 0, 0, 0, 0}));

TEST_F(Record, StartPositionIsNotRecorded)
{
    intern::init(kol);
    EXPECT_EQ(kol.zugnummer(), 0);
    // Setting up the board leaves the counter at 0, so the position after the first hen move
    // becomes record 0.
    intern::ps(kol) = brett(ersterHennenzugBild);
    intern::zugfelder(kol, {3, 3, 3, 2});
    intern::pstoSits(kol);
    EXPECT_EQ(kol.zugnummer(), 1);
    // The hen leaves row 3 of column 3 and enters row 2, so that column loses bit 8 and gains bit
    // 4: 184 - 8 + 4 = 180. The other codes are those of the start position.
    EXPECT_EQ(alsZahlen(kol.sits()[0].pos), (std::vector<int>{88, 88, 184, 184 - 8 + 4, 184, 88, 88, 66, 66, 68, 66}));
}

// The counter and q passed to a credit call, with the indices of the records it must change. Their
// order has no meaning, since the test only searches the list.
struct SanktionFall {
    std::int16_t zugnummer;
    int q;
    std::vector<int> geaendert;
};

class Sanktion : public MitKol, public ::testing::WithParamInterface<SanktionFall> {};

TEST_P(Sanktion, CreditsTheRange)
{
    const auto& f = GetParam();
    // Each record gets its own pair of values, so a credit that lands on the wrong record or is
    // applied twice is noticed. Untouched records are checked as well.
    for (int r = 0; r < 151; ++r) {
        intern::sits(kol)[r].wertF = static_cast<std::int16_t>(r);
        intern::sits(kol)[r].wertH = static_cast<std::int16_t>(-r);
    }
    intern::zugnummer(kol) = f.zugnummer;
    // The 2 is added to wertH and the -5 to wertF; the counter itself must stay as it was.
    intern::sanktion(kol, 2, -5, f.q);
    for (int r = 0; r < 151; ++r) {
        const bool dabei = std::find(f.geaendert.begin(), f.geaendert.end(), r) != f.geaendert.end();
        EXPECT_EQ(kol.sits()[r].wertF, r + (dabei ? -5 : 0)) << "record " << r;
        EXPECT_EQ(kol.sits()[r].wertH, -r + (dabei ? 2 : 0)) << "record " << r;
    }
    EXPECT_EQ(kol.zugnummer(), f.zugnummer);
}

// With q equal to 1 all records from 0 to zugnummer - 1 are credited. Any other q tried here, 0, 2
// or -1, credits at most the last five and never record 0: a counter of 7 reaches 6 down to 2, a
// counter of 3 only 2 and 1, and a counter of 1 nothing.
INSTANTIATE_TEST_SUITE_P(Ranges, Sanktion,
                         ::testing::Values(SanktionFall{0, 0, {}}, SanktionFall{1, 0, {}}, SanktionFall{2, 0, {1}},
                                           SanktionFall{3, 0, {2, 1}}, SanktionFall{6, 0, {5, 4, 3, 2, 1}},
                                           SanktionFall{7, 0, {6, 5, 4, 3, 2}},
                                           SanktionFall{149, 0, {148, 147, 146, 145, 144}},
                                           SanktionFall{7, 2, {6, 5, 4, 3, 2}}, SanktionFall{7, -1, {6, 5, 4, 3, 2}},
                                           SanktionFall{0, 1, {}}, SanktionFall{1, 1, {0}},
                                           SanktionFall{7, 1, {0, 1, 2, 3, 4, 5, 6}}));

} // namespace
} // namespace kolvara::test
