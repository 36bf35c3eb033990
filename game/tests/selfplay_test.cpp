// Whole games of the computer against itself: every strength, learning mode
// on and off, many seeds, all in one working folder.
#include "game/tests/recorder.h"

#include <random>
#include <set>

#include "game/settings.h"
#include "game/statistics.h"

namespace kolvara::test {
namespace {

// Checks the board model after every end check (each one writes panel 3).
class PruefSchirm : public RecordingScreen {
public:
    // Stays null while the core is built, because the core needs the screen first. Until the test
    // sets it, panel writes are recorded but not checked.
    const Kol* kol = nullptr;
    int pruefungen = 0;
    std::vector<std::string> fehler;

    // The check runs inside the core's own call, so the board, figures and records must already
    // agree when the core writes panel 3.
    void setPanel(int p, const std::string& text) override
    {
        RecordingScreen::setPanel(p, text);
        if (p == 3 && kol != nullptr)
            pruefe();
    }

private:
    // Keeps the first ten errors at most, as one broken board tends to fail again at every later
    // check. Uses the record count to say where in the game it happened.
    void melde(const std::string& was)
    {
        if (fehler.size() < 10)
            fehler.push_back("record " + std::to_string(kol->zugnummer()) + ": " + was);
    }

    // Compares four views of one position: the core's figure list, its cells, the figures as the
    // screen last showed them, and the newest record.
    void pruefe()
    {
        ++pruefungen;
        const Kol& k = *kol;
        int hennenAufDemBrett = 0;
        std::set<int> belegt;
        for (int i = 0; i < 22; ++i) {
            const int p = k.figurPlatz()[i];
            const std::int16_t code = i < 2 ? codeFuchs : codeHenne;
            // Place 0 marks a captured hen, which must be hidden in both the core and the screen.
            // Foxes get no such exemption: even one taken off by the must-jump rule must have a
            // cell holding the fox code.
            if (p == 0 && i >= 2) {
                if (k.figurSichtbar()[i] || figur[i].visible)
                    melde("captured hen " + std::to_string(i) + " is shown");
                continue;
            }
            // A place is 7 * row + column, so place 17 is column 3, row 2, and its cell is
            // ps()[3][2].
            if (k.ps()[p % 7][p / 7] != code)
                melde("figure " + std::to_string(i) + " on place " + std::to_string(p) + " but the cell holds " +
                      std::to_string(k.ps()[p % 7][p / 7]));
            if (!belegt.insert(p).second)
                melde("two figures on place " + std::to_string(p));
            if (!k.figurSichtbar()[i] || !figur[i].visible)
                melde("figure " + std::to_string(i) + " on the board is hidden");
            hennenAufDemBrett += i >= 2;
        }
        int hennenZellen = 0, fuchsZellen = 0;
        for (int x = 0; x < 7; ++x)
            for (int y = 0; y < 7; ++y) {
                hennenZellen += k.ps()[x][y] == codeHenne;
                fuchsZellen += k.ps()[x][y] == codeFuchs;
            }
        // The loop over figures can't see a piece left behind in a cell no figure stands on.
        // Counting the cells finds it.
        if (hennenZellen != hennenAufDemBrett || fuchsZellen != 2)
            melde("cells hold " + std::to_string(hennenZellen) + " hens and " + std::to_string(fuchsZellen) +
                  " foxes, the figures " + std::to_string(hennenAufDemBrett) + " hens");
        // The range is tested first because the next branch uses the count minus one as an index,
        // which zero would take out of bounds.
        if (k.zugnummer() < 1 || k.zugnummer() > 149)
            melde("record count out of range");
        else if (k.sits()[static_cast<std::size_t>(k.zugnummer() - 1)].pos != schluessel(k.ps()))
            melde("the last record is not the live board");
    }
};

struct Ergebnisse {
    int spiele = 0, lernSpiele = 0;
    std::array<int, 3> fuchsSiege{}, hennenSiege{};
    std::int16_t letzteNeueZuege = 0;
};

// Every record length a multiple of 15, no key twice as itself or as its mirror.
int pruefeLernDatei(const std::string& name)
{
    // Each record is 15 bytes, of which the first 11 are the key. The other four are not looked at
    // here.
    const std::vector<std::uint8_t> bytes = leseDatei(name);
    EXPECT_EQ(bytes.size() % 15, 0u) << name;
    // Within this function the name means this set and hides the key function used above.
    std::set<Schluessel> schluessel;
    for (std::size_t r = 0; r + 15 <= bytes.size(); r += 15) {
        Schluessel k;
        std::copy(bytes.begin() + static_cast<std::ptrdiff_t>(r), bytes.begin() + static_cast<std::ptrdiff_t>(r + 11),
                  k.begin());
        // Both lookups come before the insert, so a key that equals its own mirror does not count
        // as a repeat of itself.
        EXPECT_EQ(schluessel.count(k), 0u) << name << ", record " << r / 15 + 1 << " repeats a key";
        EXPECT_EQ(schluessel.count(spiegel(k)), 0u) << name << ", record " << r / 15 + 1 << " repeats a mirror key";
        schluessel.insert(k);
    }
    return static_cast<int>(bytes.size() / 15);
}

using SelfPlay = InTempDir;

TEST_F(SelfPlay, ComputerAgainstItselfAtEveryStrength)
{
    // 25 seeds, three strengths and two learning modes make 150 games, all on one core, so state
    // left over from one game would show in the next.
    constexpr int seeds = 25;
    PruefSchirm screen;
    StdRandom random;
    Kol kol(screen, random);
    screen.kol = &kol;
    kol.Form_Load();

    Ergebnisse e;
    for (int seed = 1; seed <= seeds; ++seed)
        for (std::int16_t staerke = 0; staerke <= 2; ++staerke)
            for (std::int16_t lern = 0; lern <= 1; ++lern) {
                SCOPED_TRACE("seed " + std::to_string(seed) + ", strength " + std::to_string(staerke + 1) +
                             ", learning " + std::to_string(lern));
                // The leading 2 gives both sides to the computer. The settings have to be written
                // before Neu_Click starts the game that uses them.
                schreibeEinstellungen({2, staerke, lern, 0});
                // Gives each combination its own seed: seed 3, strength index 2 and learning 1
                // make 321.
                random.seed(100 * seed + 10 * staerke + lern);
                screen.clear();
                // clear() leaves this counter alone, so the game's own checks are found as a
                // difference.
                const int vorher = screen.pruefungen;

                // Nobody moves and no timer tick is fired, so the whole game has to be played
                // before this call returns.
                kol.Neu_Click();
                ++e.spiele;

                // The streamed text is only evaluated on failure, so front() is not called on an
                // empty list.
                EXPECT_TRUE(screen.fehler.empty()) << screen.fehler.front();
                screen.fehler.clear();
                EXPECT_EQ(screen.pruefungen - vorher, kol.zugnummer()) << "one end check per record";
                EXPECT_LE(kol.zugnummer(), 149);
                EXPECT_NE(kol.ergebnis(), 0) << "the game ended";
                EXPECT_EQ(screen.labelShows[Label::speichern_msg], 1) << "the end processing ran once";
                EXPECT_FALSE(screen.labelVisible(Label::speichern_msg));
                EXPECT_TRUE(screen.highscores.empty());
                EXPECT_EQ(kol.score(), 0);
                for (int i = 0; i < 22; ++i)
                    EXPECT_EQ(kol.figurDragMode()[i], 0) << "figure " << i << " is locked";
                if (kol.fuchs_null()) {
                    EXPECT_EQ(kol.ergebnis(), 3);
                }
                // Other draws must announce themselves with a message.
                if (kol.ergebnis() == 3 && screen.messages.empty()) {
                    EXPECT_EQ(kol.zugnummer(), 149) << "a silent draw only at 149 positions";
                }

                // Only learning games replace this number, as the statistics file is expected to
                // do.
                if (lern == 1) {
                    ++e.lernSpiele;
                    e.letzteNeueZuege = kol.neueZuege();
                }
                // Result 1 is a win for the hens and 2 for the foxes. A draw, 3, enters neither
                // tally.
                if (kol.ergebnis() == 1)
                    ++e.hennenSiege[staerke];
                if (kol.ergebnis() == 2)
                    ++e.fuchsSiege[staerke];
            }

    const StatistikSatz s = leseStatistik();
    EXPECT_EQ(s.gestartet, e.spiele);
    EXPECT_EQ(s.abgeschlossen, e.spiele);
    EXPECT_EQ(s.lernSpiele, e.lernSpiele);
    for (int st = 0; st < 3; ++st) {
        EXPECT_EQ(s.pcFuchsSiege[st], e.fuchsSiege[st]) << "strength " << st + 1;
        EXPECT_EQ(s.pcHennenSiege[st], e.hennenSiege[st]) << "strength " << st + 1;
        // With the computer on both sides, no win may be credited to the user.
        EXPECT_EQ(s.userFuchsSiege[st], 0);
        EXPECT_EQ(s.userHennenSiege[st], 0);
    }
    EXPECT_EQ(s.letzteNeueZuege, e.letzteNeueZuege);

    // Strength 1 stores into "KV3.DAT" as well: every strength but 2 does.
    const int saetze = pruefeLernDatei("KV2.DAT") + pruefeLernDatei("KV3.DAT");
    // The folder started empty, so the moves counted over all learning games must equal the
    // records now in both files.
    EXPECT_EQ(s.bewerteteZuege, saetze);
    EXPECT_GT(saetze, 0);
}

TEST_F(SelfPlay, RandomUserFoxesAgainstTheComputerHens)
{
    // The user's foxes pick any legal move, stepping now and then although a
    // jump is possible, so that the must-jump rule parks, ends and reinserts.
    constexpr int spiele = 40;
    PruefSchirm screen;
    StdRandom random;
    Kol kol(screen, random);
    screen.kol = &kol;
    kol.Form_Load();
    // A fixed seed repeats the same user choices on every run. The generator is separate from the
    // core's and runs on through all the games.
    std::mt19937 nutzer(7);

    int beendet = 0, geparkt = 0, eingesetzt = 0, sprungpflichtEnde = 0;
    for (int spiel = 0; spiel < spiele; ++spiel) {
        SCOPED_TRACE("game " + std::to_string(spiel));
        // Side 1 leaves the foxes to the user. Strength and learning mode go through all six pairs
        // every six games.
        schreibeEinstellungen({1, static_cast<std::int16_t>(spiel % 3), static_cast<std::int16_t>(spiel % 2), 0});
        random.seed(spiel);
        screen.clear();
        kol.Neu_Click();

        while (kol.ergebnis() == 0 && !kol.fuchs_null()) {
            std::vector<std::pair<int, int>> spruenge, schritte;
            for (int f = 0; f < 2; ++f) {
                const int von = kol.figurPlatz()[f];
                // Asks the core about every target for both foxes. A distance of two in either
                // direction is a jump: from place 17, place 31 is two rows on and a jump, while 24
                // is a step.
                for (int nach = 0; nach < 49; ++nach)
                    if (intern::korrekterZug(kol, static_cast<std::int16_t>(von % 7),
                                             static_cast<std::int16_t>(von / 7), static_cast<std::int16_t>(nach % 7),
                                             static_cast<std::int16_t>(nach / 7)))
                        (std::abs(nach % 7 - von % 7) == 2 || std::abs(nach / 7 - von / 7) == 2 ? spruenge : schritte)
                            .emplace_back(f, nach);
            }
            // With both kinds possible, a jump is taken two times in three. The remaining steps
            // are what provoke the must-jump rule.
            const bool springen = !spruenge.empty() && (schritte.empty() || nutzer() % 3 != 0);
            // A running jump sequence ends when a step was chosen, and otherwise half the time, so
            // both long and broken-off sequences occur.
            if (kol.sprungAktiv() && (!springen || nutzer() % 2 == 0)) {
                kol.figur_MouseDown(2); // end the jump sequence
            } else {
                const auto& wahl = springen ? spruenge : schritte;
                // This list is empty only if neither fox has any move. The result is then still 0,
                // and the game counts as started but not finished.
                if (wahl.empty())
                    break; // the user's foxes are stuck; the game is left
                const auto [f, nach] = wahl[nutzer() % wahl.size()];
                const int zuvor = kol.zugnummer();
                kol.platz_DragDrop(static_cast<std::int16_t>(nach), static_cast<std::int16_t>(f));
                // Stops the test at once, since a refused drop would leave the position unchanged
                // and the loop might not end.
                ASSERT_EQ(kol.zugnummer(), zuvor + 1);
            }
            // No real timer runs here, so the test fires the tick itself after every action, be it
            // a drop or the end of a sequence.
            kol.Timer1_Timer();
        }
        EXPECT_TRUE(screen.fehler.empty()) << screen.fehler.front();
        screen.fehler.clear();
        // Counts exact matches, so the two texts below must stay identical to those the core sends
        // when it parks and reinserts a fox.
        auto zaehle = [&screen](const std::string& text) {
            return static_cast<int>(std::count(screen.messages.begin(), screen.messages.end(), text));
        };
        geparkt += zaehle("Der Fuchs hätte springen können. Bis zum nächsten Sprung wird er vom Feld genommen.");
        eingesetzt += zaehle("Der ausgeschlossene Fuchs wird wieder eingesetzt");
        if (kol.ergebnis() == 0)
            continue;
        ++beendet;
        sprungpflichtEnde += kol.fuchs_null();
        EXPECT_LE(kol.zugnummer(), 149);
        EXPECT_EQ(screen.labelShows[Label::speichern_msg], 1) << "the end processing ran once";
        // The fox list is expected once after every finished game, whoever won.
        EXPECT_EQ(screen.highscores, std::vector<Liste>{Liste::highf});
        if (kol.fuchs_null()) {
            EXPECT_EQ(kol.ergebnis(), 3);
            EXPECT_EQ(kol.u_is_sieger(), "Nein");
        }
    }

    const StatistikSatz s = leseStatistik();
    EXPECT_EQ(s.gestartet, spiele);
    // Games left because the foxes were stuck make this smaller than the number started.
    EXPECT_EQ(s.abgeschlossen, beendet);
    pruefeLernDatei("KV2.DAT");
    pruefeLernDatei("KV3.DAT");
    // The games are meant to exercise the rule.
    EXPECT_GT(geparkt, 0);
    EXPECT_GT(eingesetzt, 0);
    EXPECT_GT(sprungpflichtEnde, 0);
}

} // namespace
} // namespace kolvara::test
