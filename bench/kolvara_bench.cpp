// The computer players' turns from a fixed mid-game position at strength 3
// with learning files of up to 1,000,000 records, against a memory that scans
// the file for every lookup; the turn that follows a store; whole games of the
// computer against itself at each strength.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <vector>

#include "game/kol.h"
#include "game/position_key.h"
#include "game/recordfile.h"
#include "game/settings.h"

namespace {

using namespace kolvara;
using Uhr = std::chrono::steady_clock;

constexpr int P(int x, int y) { return 7 * y + x; }

// Foxes on (3, 1) and (5, 3), 17 hens; no fox can jump.
const std::vector<int> fuechse = {P(3, 1), P(5, 3)};
const std::vector<int> hennen = {P(0, 2), P(1, 2), P(2, 2), P(4, 2), P(6, 2), P(0, 3), P(1, 3), P(2, 3), P(3, 3),
                                 P(4, 3), P(6, 3), P(1, 4), P(2, 4), P(3, 4), P(4, 4), P(6, 4), P(3, 5)};

Schluessel zufallsSchluessel(std::mt19937& zufall)
{
    Schluessel k{};
    for (int x = 0; x < 7; ++x)
        k[x] = static_cast<std::uint8_t>(64 + (x >= 2 && x <= 4 ? zufall() % 128 : (zufall() % 8) << 2));
    for (int i = 7; i < 11; ++i)
        k[i] = static_cast<std::uint8_t>(64 + zufall() % 7);
    return k;
}

// The bytes of a learning file of n records with distinct keys (also as
// mirror keys), the same for the same n.
const std::vector<std::uint8_t>& lernDaten(int n)
{
    static std::map<int, std::vector<std::uint8_t>> fertig;
    auto& bytes = fertig[n];
    if (!bytes.empty() || n == 0)
        return bytes;
    std::mt19937 zufall(12345);
    std::set<Schluessel> schluessel;
    bytes.reserve(static_cast<std::size_t>(n) * lernsatzLaenge);
    while (static_cast<int>(schluessel.size()) < n) {
        const Schluessel k = zufallsSchluessel(zufall);
        if (schluessel.count(spiegel(k)) || !schluessel.insert(k).second)
            continue;
        bytes.insert(bytes.end(), k.begin(), k.end());
        std::uint8_t werte[4];
        putI16(werte, static_cast<std::int16_t>(zufall() % 41) - 20);
        putI16(werte + 2, static_cast<std::int16_t>(zufall() % 41) - 20);
        bytes.insert(bytes.end(), werte, werte + 4);
    }
    return bytes;
}

void schreibeLernDatei(const char* name, int n)
{
    const auto& bytes = lernDaten(n);
    std::FILE* f = std::fopen(name, "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

// The game core at strength 3 on the mid-game position, with a history of 30
// recorded positions, the last of them the position itself.
class MittelSpiel {
public:
    MittelSpiel() : kol_(screen_, random_)
    {
        schreibeEinstellungen({2, 2, 0, 0});
        kol_.init();
        kol_.ps = Brett{};
        for (int x = 0; x < 7; ++x)
            for (int y = 0; y < 7; ++y)
                if (!((x < 2 || x > 4) && (y < 2 || y > 4)))
                    kol_.ps[x][y] = codeLeer;
        kol_.figurPlatz.fill(0);
        for (std::size_t i = 0; i < 22; ++i)
            kol_.figurSichtbar[i] = false;
        auto setze = [this](std::size_t i, int platz, std::uint8_t code) {
            kol_.figurPlatz[i] = static_cast<std::int16_t>(platz);
            kol_.figurSichtbar[i] = true;
            kol_.figurLeft[i] = static_cast<std::int16_t>(platzLeft(platz));
            kol_.figurTop[i] = static_cast<std::int16_t>(platzTop(platz));
            kol_.ps[platz % 7][platz / 7] = code;
        };
        for (std::size_t f = 0; f < fuechse.size(); ++f)
            setze(f, fuechse[f], codeFuchs);
        for (std::size_t h = 0; h < hennen.size(); ++h)
            setze(2 + h, hennen[h], codeHenne);

        // Earlier positions: the hens one step back, one at a time.
        kol_.zugnummer = 30;
        for (int r = 0; r < 29; ++r) {
            Brett b = kol_.ps;
            const int h = hennen[static_cast<std::size_t>(r) % hennen.size()];
            if (h / 7 < 6 && b[h % 7][h / 7 + 1] == codeLeer) {
                b[h % 7][h / 7] = codeLeer;
                b[h % 7][h / 7 + 1] = codeHenne;
            }
            kol_.sits[static_cast<std::size_t>(r)] = Situation{schluessel(b), 0, 0, 0};
        }
        kol_.sits[29] = Situation{schluessel(kol_.ps), 0, 0, 0};

        ps_ = kol_.ps;
        figurPlatz_ = kol_.figurPlatz;
        figurLeft_ = kol_.figurLeft;
        figurTop_ = kol_.figurTop;
        figurSichtbar_ = kol_.figurSichtbar;
    }

    Kol& kol() { return kol_; }

    // Back to the position, with the same random numbers as every time.
    void zurueck()
    {
        kol_.ps = ps_;
        kol_.figurPlatz = figurPlatz_;
        kol_.figurLeft = figurLeft_;
        kol_.figurTop = figurTop_;
        kol_.figurSichtbar = figurSichtbar_;
        kol_.vonX = kol_.vonY = kol_.nachX = kol_.nachY = 0;
        random_.seed(1.0);
    }

private:
    NullScreen screen_;
    StdRandom random_;
    Kol kol_;
    Brett ps_{};
    std::array<std::int16_t, 23> figurPlatz_{};
    std::array<std::int16_t, 22> figurLeft_{}, figurTop_{};
    std::array<bool, 22> figurSichtbar_{};
};

// The records "KV3.DAT" holds as lernDaten wrote them, -1 after other changes.
int kv3Saetze = -1;

// "KV3.DAT" with n records, written once per size.
void lernDateiMit(int n)
{
    if (kv3Saetze != n) {
        schreibeLernDatei("KV3.DAT", n);
        kv3Saetze = n;
    }
}

// The reference: a memory without index or copy. Every lookup opens the file,
// reads it record by record up to the first match and closes it.
std::optional<Lernsatz> sucheImScan(const std::string& datei, const Schluessel& k, const Schluessel& m)
{
    RecordFile file(datei, lernsatzLaenge);
    const std::uint64_t n = file.wholeRecords();
    std::uint8_t satz[lernsatzLaenge];
    for (std::uint64_t r = 1; r <= n; ++r) {
        file.read(r, satz);
        if (std::memcmp(satz, k.data(), 11) == 0 || std::memcmp(satz, m.data(), 11) == 0) {
            Lernsatz s;
            std::memcpy(s.pos.data(), satz, 11);
            s.wertF = getI16(satz + 11);
            s.wertH = getI16(satz + 13);
            return s;
        }
    }
    return std::nullopt;
}

// The bytes the learning memory holds for each byte of the file.
void speicherJeDatei(benchmark::State& state, Kol& kol)
{
    const auto laenge = std::filesystem::file_size(kol.lernDatei().name());
    if (laenge > 0 && !kol.lernSuche)
        state.counters["speicherJeDateiByte"] = static_cast<double>(kol.lernDatei().speicher()) / static_cast<double>(laenge);
}

void hennenZug(benchmark::State& state, Kol::LernSuche suche)
{
    lernDateiMit(static_cast<int>(state.range(0)));
    MittelSpiel spiel;
    spiel.kol().lernSuche = suche;
    spiel.zurueck();
    spiel.kol().berechneHennen(); // warm-up: the first read of the file
    for (auto _ : state) {
        spiel.zurueck();
        spiel.kol().berechneHennen();
        benchmark::DoNotOptimize(spiel.kol().nachY);
    }
    speicherJeDatei(state, spiel.kol());
}

void BM_HennenZug(benchmark::State& state) { hennenZug(state, nullptr); }
BENCHMARK(BM_HennenZug)->Arg(0)->Arg(1000)->Arg(32767)->Arg(1000000)->Unit(benchmark::kMicrosecond);

void BM_HennenZugScan(benchmark::State& state) { hennenZug(state, sucheImScan); }
BENCHMARK(BM_HennenZugScan)->Arg(32767)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_FuchsZug(benchmark::State& state)
{
    lernDateiMit(static_cast<int>(state.range(0)));
    MittelSpiel spiel;
    spiel.zurueck();
    spiel.kol().berechneFuchs();
    for (auto _ : state) {
        spiel.zurueck();
        spiel.kol().berechneFuchs();
        benchmark::DoNotOptimize(spiel.kol().nachY);
    }
}
BENCHMARK(BM_FuchsZug)->Arg(0)->Arg(1000)->Arg(32767)->Unit(benchmark::kMicrosecond);

// A store of a finished game (the 30 recorded positions with a result's
// credits and one position not yet in the file), then the next computer
// hens' turn: the time reported. The counter ohneSpeichern is the same turn
// again, with no store before it.
void BM_ZugNachSpeichern(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    schreibeLernDatei("KV3.DAT", n);
    kv3Saetze = -1; // the stores change it
    MittelSpiel spiel;
    Kol& kol = spiel.kol();
    spiel.zurueck();
    kol.berechneHennen();
    std::mt19937 zufall(4711);
    for (int i = 0; i < 30; ++i) {
        kol.sits[static_cast<std::size_t>(i)].wertF = -3;
        kol.sits[static_cast<std::size_t>(i)].wertH = 3;
    }
    Uhr::duration ohne{};
    for (auto _ : state) {
        kol.sits[30] = Situation{zufallsSchluessel(zufall), -3, 3, 0};
        kol.zugnummer = 31;
        kol.speichern();
        kol.zugnummer = 30;

        spiel.zurueck();
        const auto t0 = Uhr::now();
        kol.berechneHennen();
        const auto t1 = Uhr::now();
        benchmark::DoNotOptimize(kol.nachY);
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());

        spiel.zurueck();
        const auto t2 = Uhr::now();
        kol.berechneHennen();
        ohne += Uhr::now() - t2;
        benchmark::DoNotOptimize(kol.nachY);
    }
    state.counters["ohneSpeichern_us"] =
        benchmark::Counter(std::chrono::duration<double, std::micro>(ohne).count(), benchmark::Counter::kAvgIterations);
    speicherJeDatei(state, kol);
}
BENCHMARK(BM_ZugNachSpeichern)->Arg(100000)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A whole game, the computer playing both sides at the strength given
// (1 to 3) without learning, with empty learning files; the same game every
// iteration.
void BM_Spiel(benchmark::State& state)
{
    schreibeEinstellungen({2, static_cast<std::int16_t>(state.range(0) - 1), 0, 0});
    for (const char* name : {"KV2.DAT", "KV3.DAT"})
        std::fclose(std::fopen(name, "wb"));
    kv3Saetze = 0;
    NullScreen screen;
    StdRandom random;
    Kol kol(screen, random);
    kol.Form_Load();
    std::int64_t positionen = 0;
    for (auto _ : state) {
        random.seed(1.0);
        kol.Neu_Click();
        positionen += kol.zugnummer;
    }
    state.counters["positions"] = benchmark::Counter(static_cast<double>(positionen), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Spiel)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

} // namespace

// The benchmarks run in a fresh temporary working folder, removed afterwards.
int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    namespace fs = std::filesystem;
    const fs::path vorher = fs::current_path();
    char muster[] = "/tmp/kolvara-bench-XXXXXX";
    const fs::path ordner = mkdtemp(muster);
    fs::current_path(ordner);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fs::current_path(vorher);
    fs::remove_all(ordner);
    return 0;
}
