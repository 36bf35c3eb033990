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
#include "game/tests/board_picture.h"
#include "game/tests/test_access.h"

namespace {

using namespace kolvara;
using Uhr = std::chrono::steady_clock;

using intern = KolTestAccess;

// 17 hens, no fox can jump.
constexpr test::Bild mittelBild = "  ...  "
                                  "  .F.  "
                                  "HHH.H.H"
                                  "HHHHHFH"
                                  ".HHHH.H"
                                  "  .H.  "
                                  "  ...  ";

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
        intern::init(kol_);
        test::aufstellen(kol_, mittelBild);

        // Earlier positions: the hens one step back, one at a time, in the order of their figures.
        intern::zugnummer(kol_) = 30;
        for (int r = 0; r < 29; ++r) {
            Brett b = kol_.ps();
            const int h = kol_.figurPlatz()[2 + static_cast<std::size_t>(r) % 17];
            if (h / 7 < 6 && b[h % 7][h / 7 + 1] == codeLeer) {
                b[h % 7][h / 7] = codeLeer;
                b[h % 7][h / 7 + 1] = codeHenne;
            }
            intern::sits(kol_)[static_cast<std::size_t>(r)] = Situation{schluessel(b), 0, 0, 0};
        }
        intern::sits(kol_)[29] = Situation{schluessel(kol_.ps()), 0, 0, 0};

        ps_ = kol_.ps();
        figurPlatz_ = kol_.figurPlatz();
        figurLeft_ = kol_.figurLeft();
        figurTop_ = kol_.figurTop();
        figurSichtbar_ = kol_.figurSichtbar();
    }

    Kol& kol() { return kol_; }

    // Back to the position, with the same random numbers as every time.
    void zurueck()
    {
        intern::ps(kol_) = ps_;
        intern::figurPlatz(kol_) = figurPlatz_;
        intern::figurLeft(kol_) = figurLeft_;
        intern::figurTop(kol_) = figurTop_;
        intern::figurSichtbar(kol_) = figurSichtbar_;
        intern::vonX(kol_) = intern::vonY(kol_) = intern::nachX(kol_) = intern::nachY(kol_) = 0;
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
    const auto laenge = std::filesystem::file_size(intern::lernDatei(kol).name());
    if (laenge > 0 && !intern::lernSuche(kol))
        state.counters["speicherJeDateiByte"] =
            static_cast<double>(intern::lernDatei(kol).speicher()) / static_cast<double>(laenge);
}

void hennenZug(benchmark::State& state, intern::LernSuche suche)
{
    lernDateiMit(static_cast<int>(state.range(0)));
    MittelSpiel spiel;
    intern::lernSuche(spiel.kol()) = suche;
    spiel.zurueck();
    intern::berechneHennen(spiel.kol()); // warm-up: the first read of the file
    for (auto _ : state) {
        spiel.zurueck();
        intern::berechneHennen(spiel.kol());
        benchmark::DoNotOptimize(spiel.kol().nachY());
    }
    speicherJeDatei(state, spiel.kol());
}

void BM_HennenZug(benchmark::State& state)
{
    hennenZug(state, nullptr);
}
BENCHMARK(BM_HennenZug)->Arg(0)->Arg(1000)->Arg(32767)->Arg(1000000)->Unit(benchmark::kMicrosecond);

void BM_HennenZugScan(benchmark::State& state)
{
    hennenZug(state, sucheImScan);
}
BENCHMARK(BM_HennenZugScan)->Arg(32767)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_FuchsZug(benchmark::State& state)
{
    lernDateiMit(static_cast<int>(state.range(0)));
    MittelSpiel spiel;
    spiel.zurueck();
    intern::berechneFuchs(spiel.kol());
    for (auto _ : state) {
        spiel.zurueck();
        intern::berechneFuchs(spiel.kol());
        benchmark::DoNotOptimize(spiel.kol().nachY());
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
    intern::berechneHennen(kol);
    std::mt19937 zufall(4711);
    for (int i = 0; i < 30; ++i) {
        intern::sits(kol)[static_cast<std::size_t>(i)].wertF = -3;
        intern::sits(kol)[static_cast<std::size_t>(i)].wertH = 3;
    }
    Uhr::duration ohne{};
    for (auto _ : state) {
        intern::sits(kol)[30] = Situation{zufallsSchluessel(zufall), -3, 3, 0};
        intern::zugnummer(kol) = 31;
        intern::speichern(kol);
        intern::zugnummer(kol) = 30;

        spiel.zurueck();
        const auto t0 = Uhr::now();
        intern::berechneHennen(kol);
        const auto t1 = Uhr::now();
        benchmark::DoNotOptimize(kol.nachY());
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());

        spiel.zurueck();
        const auto t2 = Uhr::now();
        intern::berechneHennen(kol);
        ohne += Uhr::now() - t2;
        benchmark::DoNotOptimize(kol.nachY());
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
        positionen += kol.zugnummer();
    }
    state.counters["positions"] =
        benchmark::Counter(static_cast<double>(positionen), benchmark::Counter::kAvgIterations);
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
