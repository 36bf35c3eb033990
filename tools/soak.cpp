// Self-play soak: the computer plays both sides, game after game, at
// strengths 2 and 3 in turn with learning mode on, in one working folder.
// After every game the files are checked against a model of what the games
// put into them: every game ends, the learning files hold whole records, no
// key twice as itself or as its mirror, every credit as merged, and the
// statistics count exactly the games played.
//
//   kolvara_soak [games [folder [seed]]]
//
// The folder must exist; its data files are used as they are. Exits 1 at the
// first thing found wrong.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "game/kol.h"
#include "game/position_key.h"
#include "game/recordfile.h"
#include "game/settings.h"
#include "game/statistics.h"

using namespace kolvara;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Ends the run from any depth. std::exit does not destroy main's local variables, so the watchdog
// thread, still running at that point, is not destroyed while joinable, which would call
// std::terminate.
[[noreturn]] void falsch(int spiel, const std::string& was)
{
    std::fprintf(stderr, "soak: game %d: %s\n", spiel, was.c_str());
    std::exit(1);
}

// Gives the whole file. A file that cannot be opened gives no bytes, so a missing learning file
// starts as an empty model.
Bytes lies(const std::string& name)
{
    std::ifstream in(name, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The length is passed along because a key may contain zero bytes, at which a plain C string would
// end. As a string the key can be used in the hash containers.
std::string text(const Schluessel& k)
{
    return std::string(reinterpret_cast<const char*>(k.data()), k.size());
}

// Looks for a hen with an empty square beside or diagonally next to it in the directions db -1 and
// 0, as far as korrekt allows. korrekt must stay first in the condition: a + da runs from -1 to 7,
// and the board may only be read once the step is accepted. da = db = 0 finds nothing, since a
// square with a hen is not empty.
bool henneKannZiehen(const Kol& kol)
{
    for (std::int16_t a = 0; a <= 6; ++a)
        for (std::int16_t b = 0; b <= 6; ++b)
            for (std::int16_t da = -1; da <= 1; ++da)
                for (std::int16_t db = -1; db <= 0; ++db)
                    if (korrekt(a, b, da, db) && kol.ps()[a][b] == codeHenne && kol.ps()[a + da][b + db] == codeLeer)
                        return true;
    return false;
}

// Watches the computer hens: a turn that ends without a move while the
// board offered a hen step is counted.
class SoakScreen : public NullScreen {
public:
    // Must be set before the first game: showLabel follows it as soon as the h_zug label is
    // hidden. Kol needs the screen for its own construction, so it cannot be passed in earlier.
    const Kol* kol = nullptr;
    std::vector<std::string> meldungen;
    long hennenZuege = 0;
    long ohneZug = 0;
    // Only counted and printed in the summary; it does not stop the run.
    long ohneZugObwohlMoeglich = 0;

    void message(const std::string& t) override { meldungen.push_back(t); }
    void showLabel(Label l, bool sichtbar) override
    {
        // Hiding h_zug is taken as the end of a hens' turn. Games already drawn by fuchs_null are
        // left out.
        if (l != Label::h_zug || sichtbar || kol->fuchs_null())
            return;
        ++hennenZuege;
        // A target of (0, 0) is read as "no move made".
        if (kol->nachX() == 0 && kol->nachY() == 0) {
            ++ohneZug;
            if (henneKannZiehen(*kol))
                ++ohneZugObwohlMoeglich;
        }
    }
};

// A learning file as the games should have left it.
struct LernModell {
    std::string datei;
    std::vector<Lernsatz> saetze;
    // Key to the index of the first record that holds it; try_emplace leaves an existing entry
    // alone, so a later duplicate does not replace it.
    std::unordered_map<std::string, std::size_t> erster;

    explicit LernModell(std::string name) : datei(std::move(name))
    {
        const Bytes b = lies(datei);
        // A record is 15 bytes: 11 of key, then wertF at 11 and wertH at 13. The division drops an
        // incomplete tail, which pruefe then reports: 31 bytes load as 2 records, and 31 % 15 is
        // 1.
        for (std::size_t r = 0; r < b.size() / 15; ++r) {
            Lernsatz s;
            std::memcpy(s.pos.data(), &b[15 * r], 11);
            s.wertF = getI16(&b[15 * r + 11]);
            s.wertH = getI16(&b[15 * r + 13]);
            erster.try_emplace(text(s.pos), saetze.size());
            saetze.push_back(s);
        }
    }

    // Repeats in memory what the finished game should have done to its file, and returns the
    // number of records added. New positions enter the index at once, so one that comes again
    // later in the same game adds to its record. It must run exactly once per game, before pruefe.
    int merge(const Kol& kol)
    {
        // Credits stop at the 16-bit limits: 32760 + 10 gives 32767. The statistics counters wrap
        // instead, see plus.
        auto satt = [](int v) { return static_cast<std::int16_t>(std::clamp(v, -32768, 32767)); };
        int neu = 0;
        for (int i = 0; i < kol.zugnummer(); ++i) {
            const Situation& s = kol.sits()[static_cast<std::size_t>(i)];
            auto a = erster.find(text(s.pos));
            auto b = erster.find(text(spiegel(s.pos)));
            if (a != erster.end() || b != erster.end()) {
                // If both the key and its mirror are known, the earlier record takes the credit:
                // indices 7 and 3 give 3. SIZE_MAX stands for "not found", so the other one wins.
                const std::size_t r =
                    std::min(a != erster.end() ? a->second : SIZE_MAX, b != erster.end() ? b->second : SIZE_MAX);
                saetze[r].wertF = satt(saetze[r].wertF + s.wertF);
                saetze[r].wertH = satt(saetze[r].wertH + s.wertH);
            } else {
                erster.try_emplace(text(s.pos), saetze.size());
                saetze.push_back({s.pos, s.wertF, s.wertH});
                ++neu;
            }
        }
        return neu;
    }

    // The file against the model; "" when they agree.
    std::string pruefe(bool ganz) const
    {
        std::error_code ec;
        const auto groesse = std::filesystem::file_size(datei, ec);
        // No file is right only while nothing is expected in it. Otherwise the size is the largest
        // uintmax_t, which at 64 bits divides by 15, and the record count below reports the
        // difference.
        if (ec && saetze.empty())
            return {};
        if (groesse % 15 != 0)
            return datei + " is " + std::to_string(groesse) + " bytes long";
        if (groesse / 15 != saetze.size())
            return datei + " holds " + std::to_string(groesse / 15) + " records, expected " +
                   std::to_string(saetze.size());
        // The size is cheap enough to check after every game; reading and comparing the contents
        // is left to the full check.
        if (!ganz)
            return {};
        const Bytes b = lies(datei);
        std::unordered_set<std::string> gesehen;
        for (std::size_t r = 0; r < saetze.size(); ++r) {
            const std::uint8_t* p = &b[15 * r];
            if (std::memcmp(p, saetze[r].pos.data(), 11) != 0 || getI16(p + 11) != saetze[r].wertF ||
                getI16(p + 13) != saetze[r].wertH)
                return datei + ": record " + std::to_string(r + 1) + " differs from what the games stored";
            Schluessel k;
            std::memcpy(k.data(), p, 11);
            if (gesehen.count(text(k)) || gesehen.count(text(spiegel(k))))
                return datei + ": record " + std::to_string(r + 1) + " repeats a key or its mirror";
            // Inserted only after the test, so a key that is its own mirror does not count as a
            // repeat of itself.
            gesehen.insert(text(k));
        }
        return {};
    }
};

// Adds as the 16-bit counters do: 32767 + 1 gives -32768. Long runs pass that limit, and the model
// has to wrap with the file.
std::int16_t plus(std::int16_t a, int b)
{
    return static_cast<std::int16_t>(a + b);
}

} // namespace

// One Kol plays all the games. Each round writes the settings, plays a game, brings the models in
// memory up to date and compares them with the files; the first difference ends the program
// through falsch. The models are read from disk once and then only advanced, so an error in the
// files cannot creep into them.
int main(int argc, char** argv)
{
    const int spiele = argc > 1 ? std::atoi(argv[1]) : 2000;
    // Comes before anything is read, because all data files are opened by relative names.
    if (argc > 2)
        std::filesystem::current_path(argv[2]);
    // Without an argument the time of day is the seed. It is printed with 17 digits, enough to
    // give back the same double, so a run can be repeated on the same starting files.
    const double seed = argc > 3 ? std::atof(argv[3]) : secondsSinceMidnight();

    SoakScreen screen;
    StdRandom random;
    Kol kol(screen, random);
    screen.kol = &kol;
    kol.Form_Load();
    random.seed(seed);
    std::printf("soak: %d games in %s, seed %.17g\n", spiele, std::filesystem::current_path().c_str(), seed);

    // A game that never ends stops the run.
    std::atomic<int> laufend{0};
    std::atomic<bool> fertig{false};
    // A thread of its own, since the main thread is inside the game while it runs. It looks every
    // 200 ms whether laufend has changed and restarts its clock when it has; zuletzt starts at -1
    // so that the first look does so too.
    std::thread waechter([&] {
        int zuletzt = -1;
        auto seit = std::chrono::steady_clock::now();
        while (!fertig) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            if (laufend != zuletzt) {
                zuletzt = laufend;
                seit = std::chrono::steady_clock::now();
            } else if (std::chrono::steady_clock::now() - seit > std::chrono::minutes(5)) {
                std::fprintf(stderr, "soak: game %d has not ended after five minutes\n", zuletzt);
                // _Exit skips all cleanup, which could not be done properly while the main thread
                // is still playing.
                std::_Exit(1);
            }
        }
    });

    // Read before the first game, so records and counts already in the folder are part of the
    // model.
    LernModell kv2("KV2.DAT"), kv3("KV3.DAT");
    StatistikSatz stat = leseStatistik();
    std::map<std::string, int> ergebnisse;
    int hennen = 0, fuechse = 0, remis = 0, laengstes = 0, laengstesNr = 0;
    long neueSaetze = 0;
    const auto anfang = std::chrono::steady_clock::now();

    for (int g = 1; g <= spiele; ++g) {
        laufend = g;
        // Odd games get 1, which is strength 2 with KV2.DAT; even games get 2, strength 3 with
        // KV3.DAT.
        const std::int16_t staerke = g % 2 == 1 ? 1 : 2;
        schreibeEinstellungen({2, staerke, 1, 0});
        screen.meldungen.clear();

        // The whole game is played within this call, so the result can be read right after it.
        kol.Neu_Click();

        // 1 is a win for the hens, 2 for the foxes, 3 a draw.
        if (kol.ergebnis() < 1 || kol.ergebnis() > 3)
            falsch(g, "the game did not end, ergebnis " + std::to_string(kol.ergebnis()));
        if (kol.zugnummer() < 1 || kol.zugnummer() > 149)
            falsch(g, "zugnummer " + std::to_string(kol.zugnummer()));
        if (kol.Staerke() != staerke || kol.PC() != 2 || kol.Lernmodus() != 1)
            falsch(g, "the settings were not taken from the settings file");

        // Why it ended.
        std::string grund;
        const std::string letzte = screen.meldungen.empty() ? "" : screen.meldungen.back();
        // The order decides: the special draws are asked for before the general one. A game of 149
        // positions whose last message starts with "Remis" is not put down to its length but to
        // foxes that could not move.
        if (kol.fuchs_null())
            grund = "draw: the must-jump rule";
        else if (kol.zugnummer() == 149 && kol.ergebnis() == 3 && letzte.rfind("Remis", 0) != 0)
            grund = "draw: 149 positions";
        else if (kol.ergebnis() == 3)
            grund = "draw: the foxes could not move";
        else if (kol.ergebnis() == 1)
            grund = "hens: goal area filled";
        else if (letzte == "Der Fuchs hat gewonnen")
            grund = "foxes: the hens could not move";
        else
            grund = "foxes: fewer than nine hens";
        ++ergebnisse[grund];
        (kol.ergebnis() == 1 ? hennen : kol.ergebnis() == 2 ? fuechse : remis)++;
        if (kol.zugnummer() > laengstes) {
            laengstes = kol.zugnummer();
            laengstesNr = g;
        }

        // The learning file of this strength took the game, the other none of it.
        LernModell& m = staerke == 1 ? kv2 : kv3;
        const int neu = m.merge(kol);
        // The game's own count of new records must agree with the model's.
        if (kol.neueZuege() != neu)
            falsch(g, "neueZuege " + std::to_string(kol.neueZuege()) + ", expected " + std::to_string(neu));
        neueSaetze += neu;
        // Contents are compared every 100th game and after the last one, sizes every time, and for
        // both files, so a record written to the wrong one is noticed at once.
        const bool ganz = g % 100 == 0 || g == spiele;
        for (const LernModell* l : {&kv2, &kv3})
            if (const std::string f = l->pruefe(ganz); !f.empty())
                falsch(g, f);

        // The statistics counted this game, and only this one.
        const int s = kol.Staerke();
        // s is 1 or 2 here, so the first element of the win counters must stay as it was. A draw
        // adds to no win counter, and the user's counters are not touched at all.
        stat.gestartet = plus(stat.gestartet, 1);
        stat.abgeschlossen = plus(stat.abgeschlossen, 1);
        stat.lernSpiele = plus(stat.lernSpiele, 1);
        stat.bewerteteZuege = plus(stat.bewerteteZuege, neu);
        // Replaced, not added up: this counter holds the last game only.
        stat.letzteNeueZuege = static_cast<std::int16_t>(neu);
        if (kol.ergebnis() == 2)
            stat.pcFuchsSiege[static_cast<std::size_t>(s)] = plus(stat.pcFuchsSiege[static_cast<std::size_t>(s)], 1);
        if (kol.ergebnis() == 1)
            stat.pcHennenSiege[static_cast<std::size_t>(s)] = plus(stat.pcHennenSiege[static_cast<std::size_t>(s)], 1);
        // Both sides are compared in packed form, which also catches a change in a counter that
        // this game should have left alone.
        std::uint8_t soll[statistikLaenge], ist[statistikLaenge];
        packeStatistik(stat, soll);
        packeStatistik(leseStatistik(), ist);
        if (std::memcmp(soll, ist, statistikLaenge) != 0)
            falsch(g, "the statistics file does not count the games played");

        if (g % 100 == 0) {
            const double sek = std::chrono::duration<double>(std::chrono::steady_clock::now() - anfang).count();
            std::printf("  %d games, %.0f s\n", g, sek);
            // Output to a pipe or file is buffered, so progress would otherwise appear late.
            std::fflush(stdout);
        }
    }
    // Must come before join, or the watchdog would keep looping and join would not return.
    fertig = true;
    waechter.join();

    const double sek = std::chrono::duration<double>(std::chrono::steady_clock::now() - anfang).count();
    std::printf("\nsoak summary\n");
    std::printf("  games played:        %d (strength 2 and 3 in turn, computer on both sides, learning on), %.0f s\n",
                spiele, sek);
    std::printf("  results:             hens %d, foxes %d, draws %d\n", hennen, fuechse, remis);
    for (const auto& [grund, n] : ergebnisse)
        std::printf("    %-32s %d\n", grund.c_str(), n);
    std::printf("  learning records:    KV2.DAT %zu, KV3.DAT %zu\n", kv2.saetze.size(), kv3.saetze.size());
    std::printf("  longest game:        %d positions (game %d)\n", laengstes, laengstesNr);
    std::printf("  computer hens' turns: %ld, without a move: %ld, of these with a legal hen step: %ld\n",
                screen.hennenZuege, screen.ohneZug, screen.ohneZugObwohlMoeglich);
    std::printf("  statistics:          started %d, finished %d, in learning mode %d, records added %d"
                " (a 16-bit counter; %ld in all)\n",
                stat.gestartet, stat.abgeschlossen, stat.lernSpiele, stat.bewerteteZuege, neueSaetze);
    // Reached only when no check has called falsch.
    std::printf("  files checked after every game: all well-formed, nothing lost\n");
    return 0;
}
