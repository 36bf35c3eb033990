// Every data file in every bad shape: missing, empty, cut, overlong, random,
// huge, read-only, a folder in its place and a full disk. Each reader gives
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
        kol.spielGezaehlt();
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
        kol.Staerke = staerke_;
        std::string s;
        for (const Schluessel& k : proben(inhalt)) {
            const auto satz = kol.lernDatei().suche(k, Kol::spiegel(k));
            s += satz ? hex(satz->pos.data(), 11) + ' ' + std::to_string(satz->wertF) + ' ' +
                            std::to_string(satz->wertH)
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
            const Schluessel m = Kol::spiegel(k);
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
        kol.Staerke = staerke_;
        const std::vector<Situation> sits = spiel(inhalt);
        std::copy(sits.begin(), sits.end(), kol.sits.begin());
        kol.zugnummer = static_cast<std::int16_t>(sits.size());
        kol.neueZuege = -1;
        kol.speichern();
        return "neueZuege " + std::to_string(kol.neueZuege);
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
            const Schluessel m = Kol::spiegel(s.pos);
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
            k.push_back(Kol::spiegel(schluesselAus(&inhalt[15])));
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
        s.push_back({n > 1 ? Kol::spiegel(schluesselAus(&inhalt[15])) : neu, 30000, -30000, 0});
        s.push_back({neu, 1, 2, 0});
        s.push_back({Kol::spiegel(neu), -32768, 32767, 1});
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
const std::vector<const Art*> alleArten = {&einstellungen, &statistik,   &lernen2,
                                           &lernen3,       &fuchsScores, &hennenScores};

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
    case Form::VollePlatte: return "FullDisk";
    }
    return "?";
}

// What a folder holds, entry by entry, but for the entry `ausser`: a file by
// its bytes, a link by its target (never followed), a folder by what it holds.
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
        } else {
            const Bytes b = ladeDatei(e.path().string());
            m[name] = "file " + std::string(b.begin(), b.end());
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

    // Expects f to throw a FileError that names the file under test.
    template <class F>
    void erwarteFehler(F f, const char* was)
    {
        try {
            f();
            ADD_FAILURE() << was << " did not fail";
        } catch (const FileError& e) {
            EXPECT_EQ(e.file(), art().datei()) << was;
            EXPECT_NE(std::string(e.what()).find(art().datei()), std::string::npos) << e.what();
        }
    }
};

TEST_P(BadFile, ReadAndWritten)
{
    const std::string name = art().datei();
    for (const Art* a : alleArten)
        schreibeDatei(a->datei(), a->gueltig());

    const Bytes satz = gepolstert(art().gueltig(), art().satzLaenge());
    Bytes vorher;
    switch (form()) {
    case Form::Fehlt: fs::remove(name); break;
    case Form::Leer: break;
    case Form::EinByte: vorher = {0x35}; break;
    case Form::SatzMinusEins: vorher.assign(satz.begin(), satz.end() - 1); break;
    case Form::SatzPlusEins: vorher = satz; vorher.push_back(0xA5); break;
    case Form::Zufall: vorher = zufall(4099, 7); break;
    case Form::ZehnMB: vorher = zufall(10u << 20, 11); break;
    case Form::NurLesbar: vorher = art().gueltig(); break;
    case Form::Ordner:
        fs::remove(name);
        fs::create_directory(name);
        schreibeDatei(name + "/drin", {1, 2, 3});
        break;
    case Form::VollePlatte:
        if (!fs::exists("/dev/full"))
            GTEST_SKIP() << "no /dev/full here";
        fs::remove(name);
        fs::create_symlink("/dev/full", name);
        break;
    }
    if (form() != Form::Fehlt && form() != Form::Ordner && form() != Form::VollePlatte)
        schreibeDatei(name, vorher);
    if (form() == Form::NurLesbar && !schreibschuetzen(name))
        GTEST_SKIP() << "no way here to make a file read-only for this user";

    const auto andereVorher = andere();
    switch (form()) {
    case Form::Ordner: {
        const auto ordnerVorher = inhalt(name);
        erwarteFehler([&] { art().lies(kol, {}); }, "reading");
        erwarteFehler([&] { art().schreibe(kol, {}); }, "writing");
        ASSERT_TRUE(fs::is_directory(name));
        EXPECT_EQ(inhalt(name), ordnerVorher);
        break;
    }
    case Form::VollePlatte:
        // Nothing to read; no write reaches the disk and that is reported.
        EXPECT_EQ(art().lies(kol, {}), art().gelesen({}));
        erwarteFehler([&] { art().schreibe(kol, {}); }, "writing");
        EXPECT_TRUE(fs::is_symlink(name));
        break;
    case Form::NurLesbar:
        EXPECT_EQ(art().lies(kol, vorher), art().gelesen(vorher));
        erwarteFehler([&] { art().schreibe(kol, vorher); }, "writing");
        EXPECT_EQ(ladeDatei(name), vorher);
        // The failed write left nothing behind in memory either.
        EXPECT_EQ(art().lies(kol, vorher), art().gelesen(vorher));
        break;
    default: {
        EXPECT_EQ(art().lies(kol, vorher), art().gelesen(vorher));
        // Reading creates a missing file empty and changes no other.
        ASSERT_TRUE(fs::is_regular_file(name));
        EXPECT_TRUE(ladeDatei(name) == vorher) << "the reader changed the file";
        const auto [datei, bericht] = art().geschrieben(vorher);
        EXPECT_EQ(art().schreibe(kol, vorher), bericht);
        EXPECT_TRUE(ladeDatei(name) == datei) << "the writer left other bytes than expected";
        // The next reader sees what was written.
        EXPECT_EQ(art().lies(kol, datei), art().gelesen(datei));
        break;
    }
    }
    EXPECT_EQ(andere(), andereVorher) << "another file changed";
}

void PrintTo(Form f, std::ostream* os) { *os << formName(f); }
void PrintTo(const Art* a, std::ostream* os) { *os << a->datei(); }

std::string artName(const Art* a)
{
    std::string s = a->datei();
    s.erase(std::remove(s.begin(), s.end(), '.'), s.end());
    return s;
}

INSTANTIATE_TEST_SUITE_P(
    AllFiles, BadFile,
    ::testing::Combine(::testing::ValuesIn(alleArten),
                       ::testing::Values(Form::Fehlt, Form::Leer, Form::EinByte, Form::SatzMinusEins,
                                         Form::SatzPlusEins, Form::Zufall, Form::ZehnMB, Form::NurLesbar,
                                         Form::Ordner, Form::VollePlatte)),
    [](const auto& fall) { return artName(std::get<0>(fall.param)) + "_" + formName(std::get<1>(fall.param)); });

} // namespace
} // namespace kolvara::test
