// One computer turn of the hens and of the foxes from a fixed mid-game
// position at strength 3, with learning files of 0, 1000 and 32767 records,
// and a whole game of the computer against itself at strength 1.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <set>
#include <thread>
#include <vector>

#include "game/kol.h"
#include "game/recordfile.h"
#include "game/settings.h"

namespace {

using namespace kolvara;

constexpr int P(int x, int y) { return 7 * y + x; }

// Foxes on (3, 1) and (5, 3), 17 hens; no fox can jump.
const std::vector<int> fuechse = {P(3, 1), P(5, 3)};
const std::vector<int> hennen = {P(0, 2), P(1, 2), P(2, 2), P(4, 2), P(6, 2), P(0, 3), P(1, 3), P(2, 3), P(3, 3),
                                 P(4, 3), P(6, 3), P(1, 4), P(2, 4), P(3, 4), P(4, 4), P(6, 4), P(3, 5)};

// A learning file of n records with distinct keys (also as mirror keys).
void schreibeLernDatei(const char* name, int n)
{
    std::mt19937 zufall(12345);
    std::set<Schluessel> schluessel;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(static_cast<std::size_t>(n) * 15);
    while (static_cast<int>(schluessel.size()) < n) {
        Schluessel k{};
        for (int x = 0; x < 7; ++x)
            k[x] = static_cast<std::uint8_t>(64 + (x >= 2 && x <= 4 ? zufall() % 128 : (zufall() % 8) << 2));
        for (int i = 7; i < 11; ++i)
            k[i] = static_cast<std::uint8_t>(64 + zufall() % 7);
        if (schluessel.count(Kol::spiegel(k)) || !schluessel.insert(k).second)
            continue;
        bytes.insert(bytes.end(), k.begin(), k.end());
        std::uint8_t werte[4];
        putI16(werte, static_cast<std::int16_t>(zufall() % 41) - 20);
        putI16(werte + 2, static_cast<std::int16_t>(zufall() % 41) - 20);
        bytes.insert(bytes.end(), werte, werte + 4);
    }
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
                    kol_.ps[x][y] = kol_.codeLeer;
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
            setze(f, fuechse[f], kol_.codeFuchs);
        for (std::size_t h = 0; h < hennen.size(); ++h)
            setze(2 + h, hennen[h], kol_.codeHenne);

        // Earlier positions: the hens one step back, one at a time.
        kol_.zugnummer = 30;
        for (int r = 0; r < 29; ++r) {
            Brett b = kol_.ps;
            const int h = hennen[static_cast<std::size_t>(r) % hennen.size()];
            if (h / 7 < 6 && b[h % 7][h / 7 + 1] == kol_.codeLeer) {
                b[h % 7][h / 7] = kol_.codeLeer;
                b[h % 7][h / 7 + 1] = kol_.codeHenne;
            }
            kol_.sits[static_cast<std::size_t>(r)] = Situation{Kol::schluessel(b), 0, 0, 0};
        }
        kol_.sits[29] = Situation{Kol::schluessel(kol_.ps), 0, 0, 0};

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

// "KV3.DAT" with n records, written once per size and old enough that its
// in-memory index is trusted after the first full read.
void lernDateiMit(int n)
{
    static int geschrieben = -1;
    if (geschrieben != n) {
        schreibeLernDatei("KV3.DAT", n);
        geschrieben = n;
    }
    namespace fs = std::filesystem;
    const auto alter = fs::file_time_type::clock::now() - fs::last_write_time("KV3.DAT");
    if (alter < std::chrono::milliseconds(60))
        std::this_thread::sleep_for(std::chrono::milliseconds(60) - alter);
}

void BM_HennenZug(benchmark::State& state)
{
    lernDateiMit(static_cast<int>(state.range(0)));
    MittelSpiel spiel;
    spiel.zurueck();
    spiel.kol().berechneHennen(); // warm-up: the one full read of the file
    for (auto _ : state) {
        spiel.zurueck();
        spiel.kol().berechneHennen();
        benchmark::DoNotOptimize(spiel.kol().nachY);
    }
}
BENCHMARK(BM_HennenZug)->Arg(0)->Arg(1000)->Arg(32767)->Unit(benchmark::kMicrosecond);

void BM_FuchsZug(benchmark::State& state)
{
    lernDateiMit(static_cast<int>(state.range(0)));
    MittelSpiel spiel;
    spiel.zurueck();
    spiel.kol().berechneFuchs(false, spiel.kol().ps);
    for (auto _ : state) {
        spiel.zurueck();
        spiel.kol().berechneFuchs(false, spiel.kol().ps);
        benchmark::DoNotOptimize(spiel.kol().nachY);
    }
}
BENCHMARK(BM_FuchsZug)->Arg(0)->Arg(1000)->Arg(32767)->Unit(benchmark::kMicrosecond);

// A whole game, the computer playing both sides at strength 1 without
// learning; the same game every iteration.
void BM_Spiel(benchmark::State& state)
{
    schreibeEinstellungen({2, 0, 0, 0});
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
BENCHMARK(BM_Spiel)->Unit(benchmark::kMillisecond);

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
