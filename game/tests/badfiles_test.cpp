// Every data file in every bad shape: missing, empty, cut, overlong, random,
// huge, read-only, a folder, a link or a FIFO in its place, a folder that
// takes no new file, a file size limit and a full disk. Each reader gives
// its defaults or what the file's whole records hold, each writer changes
// its own file only, and a failure is a FileError that names the file.
#include <algorithm>
#include <bit>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "game/highscore.h"
#include "game/recordfile.h"
#include "game/settings.h"
#include "game/statistics.h"
#include "game/tests/recorder.h"

namespace kolvara::test {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// Reproducible random bytes (splitmix64), quick also in a debug build.
Bytes zufall(std::size_t n, std::uint64_t seed)
{
    Bytes b(n);
    for (std::size_t i = 0; i < n; i += 8) {
        std::uint64_t z = (seed += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        std::memcpy(b.data() + i, &z, std::min<std::size_t>(8, n - i));
    }
    return b;
}

// The whole file in one read.
Bytes ladeDatei(const std::string& name)
{
    std::ifstream in(name, std::ios::binary);
    Bytes b;
    if (!in)
        return b;
    in.seekg(0, std::ios::end);
    b.resize(static_cast<std::size_t>(in.tellg()));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(b.data()), static_cast<std::streamsize>(b.size()));
    return b;
}

// Whether the 11 bytes at p are k; the first byte decides most comparisons.
bool gleich(const std::uint8_t* p, const Schluessel& k)
{
    return p[0] == k[0] && std::memcmp(p, k.data(), 11) == 0;
}

// The first n bytes, zero-padded: a record read into a cleared buffer.
Bytes gepolstert(const Bytes& b, std::size_t n)
{
    Bytes r(n, 0);
    std::copy_n(b.begin(), std::min(n, b.size()), r.begin());
    return r;
}

// b with `neu` written at `offset`, grown where needed.
Bytes ueberschrieben(Bytes b, std::size_t offset, const Bytes& neu)
{
    if (b.size() < offset + neu.size())
        b.resize(offset + neu.size());
    std::copy(neu.begin(), neu.end(), b.begin() + static_cast<std::ptrdiff_t>(offset));
    return b;
}

std::int16_t le16At(const Bytes& b, std::size_t i)
{
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(b[i] | (b[i + 1] << 8)));
}

std::string hex(const std::uint8_t* p, std::size_t n)
{
    static const char* ziffern = "0123456789abcdef";
    std::string s;
    for (std::size_t i = 0; i < n; ++i) {
        s += ziffern[p[i] >> 4];
        s += ziffern[p[i] & 15];
    }
    return s;
}

Schluessel schluesselAus(const std::uint8_t* p)
{
    Schluessel k;
    std::memcpy(k.data(), p, k.size());
    return k;
}

Schluessel schluesselAus(std::string_view s)
{
    return schluesselAus(reinterpret_cast<const std::uint8_t*>(s.data()));
}

// ---- One kind of data file with its reader and writer -------------------

class Art {
public:
    virtual ~Art() = default;
    virtual std::string datei() const = 0;
    virtual std::size_t satzLaenge() const = 0;
    // A well-formed file: what the game itself writes.
    virtual Bytes gueltig() const = 0;
    // Runs the reader; what it gave, as text.
    virtual std::string lies(Kol& kol, const Bytes& inhalt) const = 0;
    // What the reader should give for a file holding `inhalt`.
    virtual std::string gelesen(const Bytes& inhalt) const = 0;
    // Runs the writer; what it reports besides the file, as text.
    virtual std::string schreibe(Kol& kol, const Bytes& inhalt) const = 0;
    // The file and the report that the writer should leave for `inhalt`.
    virtual std::pair<Bytes, std::string> geschrieben(const Bytes& inhalt) const = 0;
    // Whether the writer changes records in place rather than saving the whole file.
    virtual bool anOrt() const { return false; }
};

class Einstellungen : public Art {
public:
    std::string datei() const override { return einstellDatei; }
    std::size_t satzLaenge() const override { return 8; }
    Bytes gueltig() const override { return {1, 0, 2, 0, 1, 0, 0, 0}; }
    std::string lies(Kol&, const Bytes&) const override
    {
        const Einstellsatz s = leseEinstellungen();
        return text(s.PC, s.Staerke, s.Lernmodus, s.Einzelzug);
    }
    std::string gelesen(const Bytes& inhalt) const override
    {
        // A record counts from 5 bytes on; missing bytes read as 0.
        if (inhalt.size() < 5)
            return text(0, 0, 0, 0);
        const Bytes b = gepolstert(inhalt, 8);
        return text(le16At(b, 0), le16At(b, 2), le16At(b, 4), le16At(b, 6));
    }
    std::string schreibe(Kol&, const Bytes&) const override
    {
        schreibeEinstellungen({2, -1, 1, 1});
        return {};
    }
    std::pair<Bytes, std::string> geschrieben(const Bytes& inhalt) const override
    {
        return {ueberschrieben(inhalt, 0, {2, 0, 0xFF, 0xFF, 1, 0, 1, 0}), {}};
    }

private:
    static std::string text(int pc, int staerke, int lernen, int einzel)
    {
        std::ostringstream o;
        o << "PC " << pc << " Staerke " << staerke << " Lernmodus " << lernen << " Einzelzug " << einzel;
        return o.str();
    }
};

class Statistik : public Art {
public:
    std::string datei() const override { return statistikDatei; }
    std::size_t satzLaenge() const override { return 34; }
    Bytes gueltig() const override
    {
        Bytes b;
        for (int i = 0; i < 17; ++i)
            le16(b, static_cast<std::int16_t>(i == 14 ? 32767 : 100 + i));
        return b;
    }
    std::string lies(Kol&, const Bytes&) const override
    {
        Bytes b(34);
        packeStatistik(leseStatistik(), b.data());
        return text(b);
    }
    std::string gelesen(const Bytes& inhalt) const override { return text(gepolstert(inhalt, 34)); }
    std::string schreibe(Kol& kol, const Bytes&) const override
    {
        intern::spielGezaehlt(kol);
        return {};
    }
    std::pair<Bytes, std::string> geschrieben(const Bytes& inhalt) const override
    {
        // `gestartet` (bytes 28-29) goes up by one and wraps.
        Bytes satz = gepolstert(inhalt, 34);
        const auto g = static_cast<std::uint16_t>(le16At(satz, 28) + 1);
        satz[28] = static_cast<std::uint8_t>(g & 0xFF);
        satz[29] = static_cast<std::uint8_t>(g >> 8);
        return {ueberschrieben(inhalt, 0, satz), {}};
    }

private:
    static std::string text(const Bytes& satz)
    {
        std::ostringstream o;
        for (int i = 0; i < 17; ++i)
            o << le16At(satz, 2 * static_cast<std::size_t>(i)) << ' ';
        return o.str();
    }
};

// The learning file of a strength, read by lookups and written by a store.
class Lernen : public Art {
public:
    explicit Lernen(std::int16_t staerke) : staerke_(staerke) {}
    std::string datei() const override { return staerke_ == 1 ? "KV2.DAT" : "KV3.DAT"; }
    std::size_t satzLaenge() const override { return 15; }
    Bytes gueltig() const override
    {
        Bytes b;
        for (const char* k : {"@@@XXX@@@@@", "@@XXX@@BBDB", "AAAAAAABBCC"}) {
            b.insert(b.end(), k, k + 11);
            le16(b, 12);
            le16(b, -7);
        }
        return b;
    }

    std::string lies(Kol& kol, const Bytes& inhalt) const override
    {
        intern::Staerke(kol) = staerke_;
        std::string s;
        for (const Schluessel& k : proben(inhalt)) {
            const auto satz = intern::lernDatei(kol).suche(k, spiegel(k));
            s += satz
                     ? hex(satz->pos.data(), 11) + ' ' + std::to_string(satz->wertF) + ' ' + std::to_string(satz->wertH)
                     : std::string("-");
            s += '\n';
        }
        return s;
    }
    std::string gelesen(const Bytes& inhalt) const override
    {
        const std::size_t n = inhalt.size() / 15;
        std::string s;
        for (const Schluessel& k : proben(inhalt)) {
            const Schluessel m = spiegel(k);
            std::size_t r = 0;
            while (r < n && !gleich(&inhalt[15 * r], k) && !gleich(&inhalt[15 * r], m))
                ++r;
            s += r < n ? hex(&inhalt[15 * r], 11) + ' ' + std::to_string(le16At(inhalt, 15 * r + 11)) + ' ' +
                             std::to_string(le16At(inhalt, 15 * r + 13))
                       : std::string("-");
            s += '\n';
        }
        return s;
    }

    std::string schreibe(Kol& kol, const Bytes& inhalt) const override
    {
        intern::Staerke(kol) = staerke_;
        const std::vector<Situation> sits = spiel(inhalt);
        std::copy(sits.begin(), sits.end(), intern::sits(kol).begin());
        intern::zugnummer(kol) = static_cast<std::int16_t>(sits.size());
        intern::neueZuege(kol) = -1;
        intern::speichern(kol);
        return "neueZuege " + std::to_string(kol.neueZuege());
    }
    std::pair<Bytes, std::string> geschrieben(const Bytes& inhalt) const override
    {
        // Record by record, the way the store is described: the first whole
        // record with the key or its mirror takes the credits, saturating;
        // else a record is appended after the last whole one.
        Bytes datei = inhalt;
        std::size_t n = inhalt.size() / 15;
        int neu = 0;
        for (const Situation& s : spiel(inhalt)) {
            const Schluessel m = spiegel(s.pos);
            std::size_t r = 0;
            while (r < n && !gleich(&datei[15 * r], s.pos) && !gleich(&datei[15 * r], m))
                ++r;
            Bytes satz;
            if (r < n) {
                satz.assign(datei.begin() + static_cast<std::ptrdiff_t>(15 * r),
                            datei.begin() + static_cast<std::ptrdiff_t>(15 * r + 11));
                le16(satz, std::clamp(le16At(datei, 15 * r + 11) + s.wertF, -32768, 32767));
                le16(satz, std::clamp(le16At(datei, 15 * r + 13) + s.wertH, -32768, 32767));
            } else {
                satz.assign(s.pos.begin(), s.pos.end());
                le16(satz, s.wertF);
                le16(satz, s.wertH);
                ++n;
                ++neu;
            }
            datei = ueberschrieben(std::move(datei), 15 * r, satz);
        }
        return {datei, "neueZuege " + std::to_string(neu)};
    }

    bool anOrt() const override { return true; }

private:
    static std::size_t ganze(const Bytes& inhalt) { return inhalt.size() / 15; }

    // Keys to look up: some stored keys, a mirror of one, one standing in a
    // partial record at the end, one stored nowhere.
    static std::vector<Schluessel> proben(const Bytes& inhalt)
    {
        const std::size_t n = ganze(inhalt);
        std::vector<Schluessel> k;
        for (std::size_t r : {std::size_t{0}, std::size_t{2}, n / 2, n - 1})
            if (r < n)
                k.push_back(schluesselAus(&inhalt[15 * r]));
        if (n > 1)
            k.push_back(spiegel(schluesselAus(&inhalt[15])));
        if (inhalt.size() - 15 * n >= 11)
            k.push_back(schluesselAus(&inhalt[15 * n]));
        k.push_back(schluesselAus("NNNNNNNNNNN"));
        return k;
    }

    // A game record for the store: stored keys, a stored key's mirror, a new
    // key, its mirror and itself again, the key of a partial record at the
    // end, and credits at the limits.
    static std::vector<Situation> spiel(const Bytes& inhalt)
    {
        const std::size_t n = ganze(inhalt);
        const Schluessel neu = schluesselAus("PPPPPPPBCDE");
        std::vector<Situation> s;
        s.push_back({n > 0 ? schluesselAus(&inhalt[0]) : neu, 3, -3, 0});
        s.push_back({n > 1 ? spiegel(schluesselAus(&inhalt[15])) : neu, 30000, -30000, 0});
        s.push_back({neu, 1, 2, 0});
        s.push_back({spiegel(neu), -32768, 32767, 1});
        s.push_back({neu, -32768, 32767, 0});
        if (inhalt.size() - 15 * n >= 11)
            s.push_back({schluesselAus(&inhalt[15 * n]), 5, 5, 0});
        return s;
    }

    std::int16_t staerke_;
};

class Scores : public Art {
public:
    explicit Scores(Liste liste) : liste_(liste) {}
    std::string datei() const override { return scoreDatei(liste_); }
    std::size_t satzLaenge() const override { return 29; }
    Bytes gueltig() const override
    {
        Bytes b;
        for (int r = 0; r < 10; ++r) {
            const auto datum = std::bit_cast<std::uint64_t>(37622.0 + r);
            for (int i = 0; i < 8; ++i)
                b.push_back(static_cast<std::uint8_t>(datum >> (8 * i)));
            le16(b, static_cast<std::int16_t>(600 - 10 * r));
            const std::string name = "Spieler " + std::to_string(r) + "      ";
            b.insert(b.end(), name.begin(), name.begin() + 15);
            b.insert(b.end(), {'J', 'a', ' ', ' '});
        }
        return b;
    }
    std::string lies(Kol&, const Bytes&) const override
    {
        const Scoreliste liste = leseScoreliste(datei());
        Bytes b(10 * 29);
        for (std::size_t r = 0; r < 10; ++r) {
            packeScoresatz(liste[r], &b[29 * r]);
            // Whatever a stored date holds, splitting it is defined.
            if (const auto teile = zerlegeDatum(liste[r].spielDatum)) {
                EXPECT_LT(teile->sekunden, 86400);
            }
        }
        return text(b);
    }
    std::string gelesen(const Bytes& inhalt) const override { return text(gepolstert(inhalt, 290)); }
    // The list read and written back: nothing of the ten records is lost,
    // not even the bits of a date that is no number.
    std::string schreibe(Kol&, const Bytes&) const override
    {
        schreibeScoreliste(datei(), leseScoreliste(datei()));
        return {};
    }
    std::pair<Bytes, std::string> geschrieben(const Bytes& inhalt) const override
    {
        return {ueberschrieben(inhalt, 0, gepolstert(inhalt, 290)), {}};
    }

private:
    static std::string text(const Bytes& zehn)
    {
        std::string s;
        for (std::size_t r = 0; r < 10; ++r) {
            const std::uint8_t* p = &zehn[29 * r];
            s += hex(p, 8) + ' ' + std::to_string(le16At(zehn, 29 * r + 8)) + ' ' + hex(p + 10, 15) + ' ' +
                 hex(p + 25, 4) + '\n';
        }
        return s;
    }
    Liste liste_;
};

const Einstellungen einstellungen;
const Statistik statistik;
const Lernen lernen2(1);
const Lernen lernen3(2);
const Scores fuchsScores(Liste::highf);
const Scores hennenScores(Liste::highh);
const std::vector<const Art*> alleArten = {&einstellungen, &statistik, &lernen2, &lernen3, &fuchsScores, &hennenScores};

// ---- The shapes of a bad file --------------------------------------------

enum class Form {
    Fehlt,
    Leer,
    EinByte,
    SatzMinusEins,
    SatzPlusEins,
    Zufall,
    ZehnMB,
    NurLesbar,
    Ordner,
    LinkAufGeraet,
    LinkNachAussen,
    LinkInsLeere,
    Fifo,
    OrdnerGesperrt,
    OrdnerGesperrtDateiDa,
    Groessengrenze,
    VollePlatte,
};

const char* formName(Form f)
{
    switch (f) {
    case Form::Fehlt: return "Missing";
    case Form::Leer: return "Empty";
    case Form::EinByte: return "OneByte";
    case Form::SatzMinusEins: return "RecordMinusOneByte";
    case Form::SatzPlusEins: return "RecordPlusOneByte";
    case Form::Zufall: return "RandomBytes";
    case Form::ZehnMB: return "TenMegabytesRandom";
    case Form::NurLesbar: return "ReadOnly";
    case Form::Ordner: return "FolderInItsPlace";
    case Form::LinkAufGeraet: return "LinkToADevice";
    case Form::LinkNachAussen: return "LinkToAFileOutside";
    case Form::LinkInsLeere: return "DanglingLink";
    case Form::Fifo: return "Fifo";
    case Form::OrdnerGesperrt: return "UnwritableFolder";
    case Form::OrdnerGesperrtDateiDa: return "UnwritableFolderFileThere";
    case Form::Groessengrenze: return "FileSizeLimit";
    case Form::VollePlatte: return "FullDisk";
    }
    return "?";
}

// The causes a message may give for a file that may not be written.
const std::vector<int> gesperrt = {EACCES, EPERM};

// What a folder holds, entry by entry, but for the entry `ausser`: a file by
// its bytes, a link by its target (never followed), a folder by what it holds,
// anything else only as being there.
std::map<std::string, std::string> inhalt(const fs::path& ordner, const std::string& ausser = {})
{
    std::map<std::string, std::string> m;
    for (const auto& e : fs::directory_iterator(ordner)) {
        const std::string name = e.path().filename().string();
        const auto st = fs::symlink_status(e.path());
        if (name == ausser) {
            continue;
        } else if (fs::is_symlink(st)) {
            m[name] = "link " + fs::read_symlink(e.path()).string();
        } else if (fs::is_directory(st)) {
            for (const auto& [k, v] : inhalt(e.path()))
                m[name + "/" + k] = v;
            m[name] = "folder";
        } else if (fs::is_regular_file(st)) {
            const Bytes b = ladeDatei(e.path().string());
            m[name] = "file " + std::string(b.begin(), b.end());
        } else {
            m[name] = "other"; // a FIFO is never opened here: that would wait
        }
    }
    return m;
}

class BadFile : public MitKol, public ::testing::WithParamInterface<std::tuple<const Art*, Form>> {
protected:
    const Art& art() const { return *std::get<0>(GetParam()); }
    Form form() const { return std::get<1>(GetParam()); }

    // The folder with every file but the one under test.
    std::map<std::string, std::string> andere() const { return inhalt(".", art().datei()); }

    // Expects f to throw a FileError that names the file under test and
    // gives one of the causes (errno values) listed.
    template <class F> void erwarteFehler(F f, const char* was, const std::vector<int>& ursachen)
    {
        try {
            f();
            ADD_FAILURE() << was << " did not fail";
        } catch (const FileError& e) {
            const std::string text = e.what();
            EXPECT_EQ(e.file(), art().datei()) << was;
            EXPECT_NE(text.find(art().datei()), std::string::npos) << text;
            EXPECT_TRUE(std::any_of(ursachen.begin(), ursachen.end(),
                                    [&](int u) { return text.find(" (" + errorCause(u) + ")") != std::string::npos; }))
                << was << ": " << text;
        }
    }

    // Reading and writing work, and the writer leaves what it should.
    void liestUndSchreibt(const Bytes& vorher)
    {
        const std::string name = art().datei();
        EXPECT_EQ(art().lies(kol, vorher), art().gelesen(vorher));
        // Reading creates a missing file empty and changes no other.
        ASSERT_TRUE(fs::is_regular_file(fs::symlink_status(name)));
        EXPECT_TRUE(ladeDatei(name) == vorher) << "the reader changed the file";
        const auto [datei, bericht] = art().geschrieben(vorher);
        EXPECT_EQ(art().schreibe(kol, vorher), bericht);
        EXPECT_TRUE(ladeDatei(name) == datei) << "the writer left other bytes than expected";
        // The next reader sees what was written.
        EXPECT_EQ(art().lies(kol, datei), art().gelesen(datei));
    }

    // Reading works; the writer fails with the cause given and leaves the
    // file as it was, also for the next reader.
    void liestUndSchreibtNicht(const Bytes& vorher, const std::vector<int>& ursachen)
    {
        EXPECT_EQ(art().lies(kol, vorher), art().gelesen(vorher));
        erwarteFehler([&] { art().schreibe(kol, vorher); }, "writing", ursachen);
        EXPECT_TRUE(ladeDatei(art().datei()) == vorher) << "the failed writer changed the file";
        EXPECT_EQ(art().lies(kol, vorher), art().gelesen(vorher));
    }
};

// Runs f in a child process (see imKind); true when it could not set up
// what it needs.
bool imKindUebersprungen(const std::function<bool()>& f)
{
    const int code = imKind(f);
    EXPECT_TRUE(code == 0 || code == kindUebersprungen) << "the checks in the child failed (see above)";
    return code == kindUebersprungen;
}

// Removes a folder outside the working folder at the end of a test.
struct FremderOrdner {
    fs::path pfad;
    FremderOrdner()
    {
        char tmpl[] = "/tmp/kolvara-outside-XXXXXX";
        pfad = mkdtemp(tmpl);
    }
    ~FremderOrdner()
    {
        std::error_code ec;
        fs::remove_all(pfad, ec);
    }
};

// In a mount namespace of this (child) process: a small file system in
// place of the working folder, holding the files given and filled up.
bool vollePlatte(const std::vector<std::pair<std::string, Bytes>>& dateien)
{
    const std::string hier = fs::current_path().string();
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("kolvara-full", hier.c_str(), "tmpfs", 0, "size=64k") != 0 || ::chdir(hier.c_str()) != 0)
        return false;
    for (const auto& [name, bytes] : dateien)
        schreibeDatei(name, bytes);
    const int fd = ::open("fuellung", O_WRONLY | O_CREAT | O_EXCL, 0644);
    const Bytes block(4096, 0x5A);
    while (fd >= 0 && ::write(fd, block.data(), block.size()) > 0) {
    }
    ::close(fd);
    return true;
}

TEST_P(BadFile, ReadAndWritten)
{
    const std::string name = art().datei();
    for (const Art* a : alleArten)
        schreibeDatei(a->datei(), a->gueltig());

    const Bytes satz = gepolstert(art().gueltig(), art().satzLaenge());
    FremderOrdner draussen;
    const fs::path ziel = draussen.pfad / "ziel";
    Bytes vorher;
    switch (form()) {
    case Form::Fehlt: fs::remove(name); break;
    case Form::Leer: break;
    case Form::EinByte: vorher = {0x35}; break;
    case Form::SatzMinusEins: vorher.assign(satz.begin(), satz.end() - 1); break;
    case Form::SatzPlusEins:
        vorher = satz;
        vorher.push_back(0xA5);
        break;
    case Form::Zufall: vorher = zufall(4099, 7); break;
    case Form::ZehnMB: vorher = zufall(10u << 20, 11); break;
    case Form::NurLesbar:
    case Form::OrdnerGesperrtDateiDa:
    case Form::Groessengrenze:
    case Form::VollePlatte: vorher = art().gueltig(); break;
    case Form::Ordner:
        fs::remove(name);
        fs::create_directory(name);
        schreibeDatei(name + "/drin", {1, 2, 3});
        break;
    case Form::LinkAufGeraet:
        fs::remove(name);
        fs::create_symlink("/dev/full", name);
        break;
    case Form::LinkNachAussen:
        schreibeDatei(ziel.string(), art().gueltig());
        fs::remove(name);
        fs::create_symlink(ziel, name);
        break;
    case Form::LinkInsLeere:
        fs::remove(name);
        fs::create_symlink(ziel, name);
        break;
    case Form::Fifo:
        fs::remove(name);
        ASSERT_EQ(::mkfifo(name.c_str(), 0644), 0);
        break;
    case Form::OrdnerGesperrt: fs::remove(name); break;
    }
    if (fs::is_regular_file(fs::symlink_status(name)))
        schreibeDatei(name, vorher);
    if (form() == Form::NurLesbar && !schreibschuetzen(name))
        GTEST_SKIP() << "no way here to make a file read-only for this user";
    if ((form() == Form::OrdnerGesperrt || form() == Form::OrdnerGesperrtDateiDa) && !ordnerSchuetzen("."))
        GTEST_SKIP() << "no way here to make a folder unwritable for this user";

    const auto andereVorher = andere();
    // A thing in the file's place: reading and writing fail, and it stays as it was.
    auto nichtsGeht = [&](const std::vector<int>& ursachen) {
        const auto stelleVorher = inhalt(".");
        erwarteFehler([&] { art().lies(kol, {}); }, "reading", ursachen);
        erwarteFehler([&] { art().schreibe(kol, {}); }, "writing", ursachen);
        EXPECT_EQ(inhalt("."), stelleVorher);
    };
    switch (form()) {
    case Form::Ordner: nichtsGeht({EISDIR}); break;
    case Form::Fifo:
        nichtsGeht({ENXIO});
        EXPECT_TRUE(fs::is_fifo(name));
        break;
    case Form::LinkAufGeraet: nichtsGeht({ELOOP}); break;
    case Form::LinkNachAussen:
        nichtsGeht({ELOOP});
        EXPECT_TRUE(ladeDatei(ziel.string()) == art().gueltig()) << "the file outside changed";
        break;
    case Form::LinkInsLeere:
        nichtsGeht({ELOOP});
        EXPECT_FALSE(fs::exists(fs::symlink_status(ziel))) << "a file was made outside the folder";
        break;
    case Form::OrdnerGesperrt:
        nichtsGeht(gesperrt);
        EXPECT_FALSE(fs::exists(fs::symlink_status(name)));
        break;
    case Form::NurLesbar: liestUndSchreibtNicht(vorher, gesperrt); break;
    case Form::Groessengrenze:
        if (imKindUebersprungen([&] {
                ::signal(SIGXFSZ, SIG_IGN);
                rlimit grenze{};
                ::getrlimit(RLIMIT_FSIZE, &grenze);
                grenze.rlim_cur = 0;
                if (::setrlimit(RLIMIT_FSIZE, &grenze) != 0)
                    return false;
                liestUndSchreibtNicht(vorher, {EFBIG});
                return true;
            }))
            GTEST_SKIP() << "no file size limit here";
        break;
    case Form::VollePlatte: {
        std::vector<std::pair<std::string, Bytes>> dateien;
        for (const Art* a : alleArten)
            dateien.emplace_back(a->datei(), a == &art() ? vorher : a->gueltig());
        if (imKindUebersprungen([&] {
                if (!vollePlatte(dateien))
                    return false;
                const auto volleVorher = andere();
                // A record rewritten or appended in place needs no new room here.
                if (art().anOrt())
                    liestUndSchreibt(vorher);
                else
                    liestUndSchreibtNicht(vorher, {ENOSPC});
                EXPECT_EQ(andere(), volleVorher) << "another file changed";
                return true;
            }))
            GTEST_SKIP() << "no way here to mount a small file system";
        break;
    }
    default: liestUndSchreibt(vorher); break;
    }
    EXPECT_EQ(andere(), andereVorher) << "another file changed";
}

std::string artName(const Art* a)
{
    std::string s = a->datei();
    s.erase(std::remove(s.begin(), s.end(), '.'), s.end());
    return s;
}

// A whole-file save of a huge sparse file copies its data, not its holes:
// the file keeps its length and its data far behind the records, and the
// save takes no more room on the disk than that data.
class HugeSparseFile : public MitKol, public ::testing::WithParamInterface<const Art*> {};

TEST_P(HugeSparseFile, SavedWithoutFillingTheDisk)
{
    const Art& art = *GetParam();
    const std::string name = art.datei();
    constexpr off_t laenge = off_t{64} << 30;
    constexpr off_t mitte = off_t{32} << 30;
    const Bytes insel = zufall(8192, 3);
    schreibeDatei(name, art.gueltig());
    {
        const int fd = ::open(name.c_str(), O_WRONLY);
        ASSERT_GE(fd, 0);
        const bool ok = ::ftruncate(fd, laenge) == 0 &&
                        ::pwrite(fd, insel.data(), insel.size(), mitte) == static_cast<ssize_t>(insel.size());
        ::close(fd);
        if (!ok)
            GTEST_SKIP() << "no sparse file of 64 GB here";
    }
    auto stueck = [&](off_t wo, std::size_t n) {
        Bytes b(n);
        const int fd = ::open(name.c_str(), O_RDONLY);
        EXPECT_EQ(::pread(fd, b.data(), n, wo), static_cast<ssize_t>(n));
        ::close(fd);
        return b;
    };
    const Bytes kopf = stueck(0, 4096);
    EXPECT_EQ(art.lies(kol, kopf), art.gelesen(kopf));
    art.schreibe(kol, kopf);

    struct stat st {};
    ASSERT_EQ(::stat(name.c_str(), &st), 0);
    EXPECT_EQ(st.st_size, laenge);
    EXPECT_LT(st.st_blocks * 512, 1 << 20) << "the holes were written out";
    EXPECT_TRUE(stueck(0, 4096) == art.geschrieben(kopf).first);
    EXPECT_TRUE(stueck(mitte, insel.size()) == insel);
    EXPECT_TRUE(stueck(laenge - 4096, 4096) == Bytes(4096, 0));
}

INSTANTIATE_TEST_SUITE_P(WholeFileSaves, HugeSparseFile,
                         ::testing::Values(&einstellungen, &statistik, &fuchsScores, &hennenScores),
                         [](const auto& fall) { return artName(fall.param); });

void PrintTo(Form f, std::ostream* os)
{
    *os << formName(f);
}
void PrintTo(const Art* a, std::ostream* os)
{
    *os << a->datei();
}

INSTANTIATE_TEST_SUITE_P(
    AllFiles, BadFile,
    ::testing::Combine(::testing::ValuesIn(alleArten),
                       ::testing::Values(Form::Fehlt, Form::Leer, Form::EinByte, Form::SatzMinusEins,
                                         Form::SatzPlusEins, Form::Zufall, Form::ZehnMB, Form::NurLesbar, Form::Ordner,
                                         Form::LinkAufGeraet, Form::LinkNachAussen, Form::LinkInsLeere, Form::Fifo,
                                         Form::OrdnerGesperrt, Form::OrdnerGesperrtDateiDa, Form::Groessengrenze,
                                         Form::VollePlatte)),
    [](const auto& fall) { return artName(std::get<0>(fall.param)) + "_" + formName(std::get<1>(fall.param)); });

} // namespace
} // namespace kolvara::test
