// The computer hens: the rating of a position, the three-stage selection and
// a whole turn with the fox's simulated answers.
#include "game/tests/recorder.h"

#include <algorithm>
#include <cmath>

namespace kolvara::test {
namespace {

constexpr int P(int x, int y) { return 7 * y + x; }
std::int16_t s16(int v) { return static_cast<std::int16_t>(v); }

class Hens : public MitKol {
protected:
    void SetUp() override
    {
        MitKol::SetUp();
        kol.init();
        kol.PC = 1;
    }
    std::array<std::int16_t, 4> zugFelder() const { return {kol.vonX, kol.vonY, kol.nachX, kol.nachY}; }
    static std::array<std::int16_t, 4> zug(int von, int nach)
    {
        return {s16(von % 7), s16(von / 7), s16(nach % 7), s16(nach / 7)};
    }
};

// ---- hzugmoglich, hbedroht -------------------------------------------

struct FeldFall {
    const char* name;
    std::vector<int> fuechse, hennen;
    int platz;
    int moglich, bedroht;
};

void PrintTo(const FeldFall& f, std::ostream* os) { *os << f.name; }

class PlaceTests : public Hens, public ::testing::WithParamInterface<FeldFall> {};

TEST_P(PlaceTests, ReachableAndThreatened)
{
    const FeldFall& f = GetParam();
    aufstellen(kol, f.fuechse, f.hennen);
    kol.psTopsfig();
    const std::int16_t x = s16(f.platz % 7), y = s16(f.platz / 7);
    EXPECT_EQ(kol.hzugmoglich(x, y), f.moglich);
    EXPECT_EQ(kol.hbedroht(x, y), f.bedroht);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlaceTests,
    ::testing::Values(
        FeldFall{"henBelow", {0, P(6, 4)}, {P(2, 2)}, P(2, 1), 1, 0},
        FeldFall{"henDiagonallyBelowOffTheLines", {0, P(6, 4)}, {P(3, 2)}, P(2, 1), 0, 0},
        FeldFall{"henDiagonallyBelowOfAPlaceWithoutDiagonals", {0, P(6, 4)}, {P(4, 3)}, P(3, 2), 0, 0},
        FeldFall{"henDiagonallyBelow", {0, P(6, 4)}, {P(3, 3)}, P(2, 2), 1, 0},
        FeldFall{"henBeside", {0, P(6, 4)}, {P(3, 1)}, P(2, 1), 1, 0},
        FeldFall{"henAboveCannotStepDown", {0, P(6, 4)}, {P(2, 0)}, P(2, 1), 0, 0},
        FeldFall{"foxBesideWithRoomBehind", {P(2, 2), P(6, 4)}, {P(3, 3)}, P(3, 2), 1, 1},
        FeldFall{"foxBesideNoRoomBehind", {P(2, 2), P(6, 4)}, {P(3, 3), P(4, 2)}, P(3, 2), 1, 0},
        FeldFall{"foxAboveWithRoomBelow", {P(3, 1), P(6, 4)}, {P(2, 2)}, P(3, 2), 1, 1},
        FeldFall{"foxOffTheDiagonal", {P(2, 1), P(6, 4)}, {P(3, 3)}, P(3, 2), 1, 0},
        FeldFall{"foxOnTheDiagonal", {P(2, 2), P(6, 4)}, {P(2, 4)}, P(3, 3), 1, 1},
        FeldFall{"roomBehindOffTheGrid", {P(1, 2), P(6, 4)}, {P(0, 3)}, P(0, 2), 1, 0},
        FeldFall{"roomBehindIsACorner", {P(3, 5), P(6, 4)}, {P(2, 6)}, P(2, 5), 1, 0}),
    [](const auto& fall) { return std::string(fall.param.name); });

// ---- hstatusScan -------------------------------------------------------

TEST_F(Hens, StartPositionRating)
{
    // Hen sum 217; safe are (0, 2), (3, 2) and (6, 2): 33 + 40 + 33.
    kol.psTopsfig();
    kol.hstatusScan(0);
    EXPECT_EQ(kol.hstatus[0], (std::array<std::int16_t, 2>{217, 106}));

    // Without the hen on (3, 3): its 20 is lost, (3, 2) is out of reach and
    // (3, 3) is safe.
    kol.psfig[3][3] = codeLeer;
    kol.hstatusScan(7);
    EXPECT_EQ(kol.hstatus[7], (std::array<std::int16_t, 2>{197, 33 + 33 + 20}));
}

struct KreditFall {
    int e;
    std::array<std::int16_t, 2> rating;
};

class RatingWithCredit : public Hens, public ::testing::WithParamInterface<KreditFall> {};

TEST_P(RatingWithCredit, TenTimesTheHensCreditSaturatingInSixteenBits)
{
    kol.Staerke = 2;
    std::vector<std::uint8_t> datei;
    const Schluessel k = schluessel(kol.ps);
    datei.insert(datei.end(), k.begin(), k.end());
    le16(datei, s16(-GetParam().e)); // the foxes' credit is not the one asked
    le16(datei, s16(GetParam().e));
    schreibeDatei("KV3.DAT", datei);

    kol.psTopsfig();
    kol.hstatusScan(0);
    EXPECT_EQ(kol.hstatus[0], GetParam().rating);
}

INSTANTIATE_TEST_SUITE_P(Credits, RatingWithCredit,
                         ::testing::Values(KreditFall{7, {287, 176}}, KreditFall{-30, {-83, -194}},
                                           KreditFall{3260, {32767, 32706}}, KreditFall{5000, {32767, 32767}},
                                           KreditFall{-3270, {-32483, -32594}},
                                           KreditFall{-5000, {-32768, -32768}}));

TEST_F(Hens, RepeatedPositionRatesAtMinusFiveThousand)
{
    kol.zugnummer = 1;
    kol.sits[0].pos = schluessel(kol.ps);
    kol.psTopsfig();
    kol.hstatusScan(0);
    EXPECT_EQ(kol.hstatus[0], (std::array<std::int16_t, 2>{-5000 + 217, -5000 + 106}));
}

// ---- hzugauswahl -------------------------------------------------------

struct AuswahlFall {
    const char* name;
    int p0;
    std::vector<std::pair<int, int>> kandidaten; // P, S of rows 1, 2, ...
    std::vector<double> zufall;
    int zeile; // 0: no move
    int ziehungen;
};

void PrintTo(const AuswahlFall& f, std::ostream* os) { *os << f.name; }

class Selection : public Hens, public ::testing::WithParamInterface<AuswahlFall> {};

TEST_P(Selection, ThreeStages)
{
    const AuswahlFall& f = GetParam();
    kol.hstatus[0] = {s16(f.p0), 0};
    std::int16_t n = 1;
    for (const auto& [p, s] : f.kandidaten) {
        kol.hstatus[n] = {s16(p), s16(s)};
        kol.hzuege[n] = {n, s16(n + 10), s16(n + 20), s16(n + 30)};
        ++n;
    }
    kol.hstatus[n] = {32767, 32767}; // a row beyond the candidates is never read
    random.values.assign(f.zufall.begin(), f.zufall.end());
    kol.vonX = kol.vonY = kol.nachX = kol.nachY = 5;

    kol.hzugauswahl(n);
    const std::int16_t z = s16(f.zeile);
    const std::array<std::int16_t, 4> erwartet =
        f.zeile == 0 ? std::array<std::int16_t, 4>{} : std::array<std::int16_t, 4>{z, s16(z + 10), s16(z + 20), s16(z + 30)};
    EXPECT_EQ(zugFelder(), erwartet);
    EXPECT_EQ(random.draws, f.ziehungen);
}

const double fastEins = std::nextafter(1.0, 0.0);

INSTANTIATE_TEST_SUITE_P(
    Cases, Selection,
    ::testing::Values(
        AuswahlFall{"singleBestEvenUnsafe", 100, {{90, 50}, {120, -5}, {110, 70}}, {}, 2, 0},
        AuswahlFall{"equalToTheRatingBeforeReachesIt", 100, {{90, 50}, {100, -7}, {80, 70}}, {}, 2, 0},
        AuswahlFall{"negativeRatingBefore", -4783, {{200, -1}, {217, -2}}, {}, 2, 0},
        AuswahlFall{"tieDecidedBySafety", 100, {{120, 10}, {120, 30}, {90, 99}, {120, 20}}, {}, 2, 0},
        AuswahlFall{"tieOfBothFirst", 40, {{50, 30}, {60, 30}, {60, 30}, {60, 10}}, {0.0}, 2, 1},
        AuswahlFall{"tieOfBothSecond", 40, {{50, 30}, {60, 30}, {60, 30}, {60, 10}}, {fastEins}, 3, 1},
        AuswahlFall{"zeroSafetyTiesInStageTwo", 0, {{10, 0}, {10, 0}, {5, 9}}, {0.5}, 2, 1},
        AuswahlFall{"stageTwoAllUnsafeNoMove", 100, {{120, -1}, {120, -3}, {90, 50}}, {}, 0, 0},
        AuswahlFall{"allBelowGoesBySafety", 100, {{90, 10}, {50, 40}, {99, 30}}, {}, 2, 0},
        AuswahlFall{"stageThreeTie", 100, {{90, 40}, {50, 40}, {99, 30}}, {0.5}, 2, 1},
        AuswahlFall{"stageThreeZeroSafety", 100, {{50, 0}, {40, -1}}, {}, 1, 0},
        AuswahlFall{"stageThreeAllUnsafeNoMove", 100, {{90, -1}, {50, -2}}, {}, 0, 0},
        AuswahlFall{"noCandidate", 5, {}, {}, 0, 0}),
    [](const auto& fall) { return std::string(fall.param.name); });

// ---- berechneHennen ----------------------------------------------------

TEST_F(Hens, TurnRatesEachStepAfterTheFoxsAnswer)
{
    // A lone hen on (3, 3), a fox on (3, 1). Stepping to (2, 2), (3, 2) or
    // (4, 2) lets the fox capture it; (2, 3) and (4, 3) keep it but leave it
    // no safe place, so the two tie.
    for (const auto& [u, ziel] : {std::make_pair(0.0, P(2, 3)), std::make_pair(0.5, P(4, 3))}) {
        aufstellen(kol, {0, P(3, 1)}, {P(3, 3)});
        random.values = {u};
        random.draws = 0;
        screen.clear();

        kol.berechneHennen();
        EXPECT_EQ(kol.hstatus[0], (std::array<std::int16_t, 2>{20, 20 + 40 + 20}));
        const std::array<std::array<std::int16_t, 4>, 5> zuege = {
            zug(P(3, 3), P(2, 2)), zug(P(3, 3), P(2, 3)), zug(P(3, 3), P(3, 2)), zug(P(3, 3), P(4, 2)),
            zug(P(3, 3), P(4, 3))};
        const std::array<std::int16_t, 5> wert = {0, 20, 0, 0, 20};
        for (int k = 1; k <= 5; ++k) {
            EXPECT_EQ(kol.hzuege[k], zuege[k - 1]) << "row " << k;
            EXPECT_EQ(kol.hstatus[k], (std::array<std::int16_t, 2>{wert[k - 1], 0})) << "row " << k;
        }
        EXPECT_EQ(kol.hzuege[6], (std::array<std::int16_t, 4>{})) << "no further candidate";

        EXPECT_EQ(zugFelder(), zug(P(3, 3), ziel));
        EXPECT_EQ(kol.figurPlatz[2], ziel);
        EXPECT_EQ(kol.ps[ziel % 7][ziel / 7], codeHenne);
        EXPECT_EQ(kol.figurPlatz[1], P(3, 1)) << "the fox's answers were only simulated";
        EXPECT_EQ(kol.ps[3][1], codeFuchs);
        EXPECT_EQ(kol.zugnummer, 0) << "the caller runs the end check";
        EXPECT_EQ(random.draws, 1);
        EXPECT_EQ(screen.log.front(), "label+ h_zug");
        EXPECT_EQ(screen.log.back(), "label- h_zug");
        EXPECT_EQ(screen.figur[2].glideSteps, 100);
    }
}

TEST_F(Hens, CandidatesNeverStepDownNorOffTheLines)
{
    // From (2, 3) only left, up and right; the fox far away.
    aufstellen(kol, {0, P(6, 2)}, {P(2, 3)});
    kol.berechneHennen();
    EXPECT_EQ(kol.hzuege[1], zug(P(2, 3), P(1, 3)));
    EXPECT_EQ(kol.hzuege[2], zug(P(2, 3), P(2, 2)));
    EXPECT_EQ(kol.hzuege[3], zug(P(2, 3), P(3, 3)));
    EXPECT_EQ(kol.hzuege[4], (std::array<std::int16_t, 4>{}));
}

TEST_F(Hens, NoStepMeansNoMoveAndTheFoxesWin)
{
    aufstellen(kol, {P(3, 3), P(3, 5)}, {P(2, 0), P(3, 0), P(4, 0)});
    kol.zugnummer = 1; // too few records for the must-jump rule
    kol.berechneHennen();
    EXPECT_EQ(zugFelder(), (std::array<std::int16_t, 4>{}));
    EXPECT_EQ(random.draws, 0);
    EXPECT_FALSE(screen.labelVisible(Label::h_zug));

    EXPECT_TRUE(kol.endecheck(codeHenne));
    EXPECT_EQ(kol.ergebnis, 2);
    EXPECT_EQ(screen.messages, (std::vector<std::string>{"Der Fuchs hat gewonnen!", "Der Fuchs hat gewonnen"}));
}

TEST_F(Hens, RepeatedPositionBeforeTheMoveLosesToTheBestHenSum)
{
    // Strength 1, the position before the move recorded last: row 0 is rated
    // at -5000 + 217, and stage 1 takes the best hen sum among the candidates.
    kol.zugnummer = 1;
    kol.sits[0].pos = schluessel(kol.ps);
    kol.berechneHennen();
    EXPECT_EQ(kol.hstatus[0][0], -5000 + 217);

    int n = 1;
    while (kol.hzuege[n] != std::array<std::int16_t, 4>{})
        ++n;
    ASSERT_GT(n, 1);
    std::int16_t best = kol.hstatus[1][0];
    for (int k = 1; k < n; ++k)
        best = std::max(best, kol.hstatus[k][0]);
    int gewaehlt = 0;
    for (int k = 1; k < n; ++k)
        if (kol.hzuege[k] == zugFelder())
            gewaehlt = k;
    ASSERT_GT(gewaehlt, 0);
    EXPECT_EQ(kol.hstatus[gewaehlt][0], best);
    EXPECT_GT(best, 0);
}

} // namespace
} // namespace kolvara::test
