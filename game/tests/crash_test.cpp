// Saves killed at random moments. A child process saves one file over and
// over and is killed with SIGKILL; afterwards the file holds exactly what it
// held before the save in progress or exactly what that save wrote, the bytes
// after the game's records included.
#include <atomic>
#include <chrono>
#include <functional>
#include <random>
#include <thread>

#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>

#include "game/tests/recorder.h"

#include "game/highscore.h"
#include "game/settings.h"
#include "game/statistics.h"

namespace kolvara::test {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// One kind of save together with a prediction of its result. The parent calls nach without seeing
// the child's saves, so the content must follow from the number of saves alone.
struct Fall {
    const char* name;
    std::string datei;
    // The file before the first save.
    Bytes anfang;
    // Save number i (from 0).
    std::function<void(Kol&, std::uint64_t i)> speichere;
    // The file after n saves.
    std::function<Bytes(std::uint64_t n)> nach;
};

// A save replaces only the front of the file, so the expected content is the new front plus
// whatever anfang holds beyond it. With 8 new bytes over a file of 10, the last two stay. If
// anfang is no longer than vorn, nothing is added.
Bytes mitRest(Bytes vorn, const Bytes& anfang)
{
    if (anfang.size() > vorn.size())
        vorn.insert(vorn.end(), anfang.begin() + static_cast<std::ptrdiff_t>(vorn.size()), anfang.end());
    return vorn;
}

// Two lists that differ in every record, and a file holding an eleventh.
Scoreliste liste(int art)
{
    Scoreliste l{};
    for (std::size_t r = 0; r < 10; ++r) {
        // Date, score, name and result text all depend on art, so a file mixing records of both
        // lists equals neither. Record 0 scores 600 in one list and 599 in the other.
        l[r].spielDatum = 37622.0 + static_cast<double>(r) + 1000.0 * art;
        l[r].punktzahl = static_cast<std::int16_t>(600 - 10 * static_cast<int>(r) - art);
        l[r].spielerName = festerText<15>((art ? "Hanna " : "Fritz ") + std::to_string(r));
        l[r].siegText = festerText<4>(art ? "Nein" : "Ja");
    }
    return l;
}

Bytes bytesVon(const Scoreliste& l)
{
    Bytes b(10 * scoresatzLaenge);
    for (std::size_t r = 0; r < 10; ++r)
        packeScoresatz(l[r], &b[r * scoresatzLaenge]);
    return b;
}

Fall scoreFall(Liste art)
{
    // The file starts with list 1 and save 0 writes list 0, so even the first save changes the
    // content.
    Bytes anfang = bytesVon(liste(1));
    for (int i = 0; i < 29; ++i)
        anfang.push_back(static_cast<std::uint8_t>(0xC0 + i)); // record 11
    return {art == Liste::highf ? "FoxList" : "HenList", scoreDatei(art), anfang,
            [art](Kol&, std::uint64_t i) { schreibeScoreliste(scoreDatei(art), liste(i % 2 == 0 ? 0 : 1)); },
            [anfang](std::uint64_t n) {
                // Save number n - 1 was the last one done: one save leaves list 0, two leave list
                // 1 again.
                return n == 0 ? anfang : mitRest(bytesVon(liste((n - 1) % 2 == 0 ? 0 : 1)), anfang);
            }};
}

Fall statistikFall()
{
    Bytes anfang;
    for (int i = 0; i < 17; ++i)
        le16(anfang, static_cast<std::int16_t>(1000 + 100 * i));
    // Six bytes behind the 17 numbers, which the saves must keep.
    for (std::uint8_t b : {0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6})
        anfang.push_back(b);
    return {"Statistics", statistikDatei, anfang, [](Kol& kol, std::uint64_t) { intern::spielGezaehlt(kol); },
            [anfang](std::uint64_t n) {
                Bytes b = anfang;
                // Each save raises the number in bytes 28 and 29 by one. It is entry 14 and starts
                // at 1000 + 1400 = 2400, so three saves give 2403. The 16-bit cast lets it wrap.
                const auto g = static_cast<std::uint16_t>(b[28] | (b[29] << 8));
                const auto neu = static_cast<std::uint16_t>(g + n);
                b[28] = static_cast<std::uint8_t>(neu & 0xFF);
                b[29] = static_cast<std::uint8_t>(neu >> 8);
                return b;
            }};
}

Fall einstellFall()
{
    // Static, so the lambdas can use both arrays without capturing them after this function has
    // returned.
    static const Einstellsatz saetze[2] = {{1, 2, 1, 0}, {-1, 0, 0, 1}};
    static const Bytes bytes[2] = {{1, 0, 2, 0, 1, 0, 0, 0}, {0xFF, 0xFF, 0, 0, 0, 0, 1, 0}};
    const Bytes anfang = {9, 9, 9, 9, 9, 9, 9, 9, 0x77, 0x66};
    return {"Settings", einstellDatei, anfang, [](Kol&, std::uint64_t i) { schreibeEinstellungen(saetze[i % 2]); },
            [anfang](std::uint64_t n) { return n == 0 ? anfang : mitRest(bytes[(n - 1) % 2], anfang); }};
}

// googletest finds this by argument lookup and prints the name instead of the raw bytes of the
// struct.
void PrintTo(const Fall& fall, std::ostream* os)
{
    *os << fall.name;
}

class Crash : public MitKol, public ::testing::WithParamInterface<Fall> {};

TEST_P(Crash, KilledSaveLeavesTheOldOrTheNewFile)
{
    const Fall& fall = GetParam();
    // Shared memory, because fork gives the child its own copy of ordinary memory. The parent can
    // still read the count here after the child has been killed.
    auto* fertig = static_cast<std::atomic<std::uint64_t>*>(
        mmap(nullptr, sizeof(std::atomic<std::uint64_t>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    ASSERT_NE(fertig, MAP_FAILED);
    const unsigned seed = std::random_device{}();
    std::mt19937 zufall(seed);
    SCOPED_TRACE("seed " + std::to_string(seed));

    constexpr int kills = 40;
    for (int runde = 0; runde < kills; ++runde) {
        // File and count go back to the start before fork, so that the child's save numbers match
        // those nach expects.
        schreibeDatei(fall.datei, fall.anfang);
        fertig->store(0);
        const pid_t kind = fork();
        ASSERT_GE(kind, 0);
        if (kind == 0) {
            try {
                for (std::uint64_t i = 0;; ++i) {
                    fall.speichere(kol, i);
                    // Raised only after the save has returned, so the count is never ahead of the
                    // file.
                    fertig->store(i + 1);
                }
            } catch (...) {
            }
            // Ends the child without destructors or exit handlers, so it never runs on into the
            // parent's test code. A normal exit also makes the WIFSIGNALED check below fail.
            _exit(3);
        }
        // Waits, bounded, until the first save is done, then a random while.
        const auto bis = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (fertig->load() == 0 && std::chrono::steady_clock::now() < bis)
            std::this_thread::sleep_for(std::chrono::microseconds(20));
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 3000)(zufall)));
        kill(kind, SIGKILL);
        int status = 0;
        // Once waitpid returns, the child can change neither the count nor the file, so both may
        // be read.
        ASSERT_EQ(waitpid(kind, &status, 0), kind);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child stopped on its own";
        const std::uint64_t n = fertig->load();
        ASSERT_GT(n, 0u) << "the child made no save in time";

        const Bytes datei = leseDatei(fall.datei);
        // n + 1 is allowed because the kill may fall after a save took effect but before its count
        // was stored.
        ASSERT_TRUE(datei == fall.nach(n) || datei == fall.nach(n + 1))
            << "round " << runde << ", killed after " << n << " saves: the file is neither the old nor the new one";
    }
    munmap(fertig, sizeof(std::atomic<std::uint64_t>));

    // Whatever a kill left beside the file takes the file's name as its start.
    for (const auto& e : fs::directory_iterator("."))
        EXPECT_EQ(e.path().filename().string().rfind(fall.datei, 0), 0u) << e.path();
}

// The last argument supplies the test names, which must be unique and free of blanks, as the names
// in Fall are.
INSTANTIATE_TEST_SUITE_P(WholeFileSaves, Crash,
                         ::testing::Values(scoreFall(Liste::highf), scoreFall(Liste::highh), statistikFall(),
                                           einstellFall()),
                         [](const auto& fall) { return std::string(fall.param.name); });

} // namespace
} // namespace kolvara::test
