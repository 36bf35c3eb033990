// A learning file in memory: lookups and the merge of a game's records.
#include "game/learning.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>

#include "game/position_key.h"
#include "game/recordfile.h"

namespace kolvara {

namespace {

constexpr std::uint32_t blockSaetze = 8192;
constexpr std::size_t blockLaenge = blockSaetze * lernsatzLaenge;
constexpr std::uint32_t frei = 0xFFFFFFFF;
// Record indexes are 32-bit and `frei` is none of them.
constexpr std::uint64_t maxSaetze = frei;

const char* const zuGross = "Lesen fehlgeschlagen (Datei zu groß)";
const char* const keinSpeicher = "Lesen fehlgeschlagen (nicht genug Speicher)";

// A table for this many entries stays at most 5/8 full.
std::size_t indexGroesse(std::uint64_t eintraege)
{
    std::size_t g = 64;
    while (g * 5 < eintraege * 8)
        g *= 2;
    return g;
}

std::uint64_t bloeckeLaenge(std::uint64_t n)
{
    return (n + blockSaetze - 1) / blockSaetze * blockLaenge;
}

// A key and its mirror key share one hash: that of the smaller of the two.
std::size_t streuwert(const std::uint8_t* k, const std::uint8_t* m)
{
    const std::uint8_t* c = std::memcmp(k, m, 11) <= 0 ? k : m;
    std::uint64_t a = 0;
    std::memcpy(&a, c, 8);
    std::uint64_t h = a * 0x9E3779B97F4A7C15ull + (c[8] | c[9] << 8 | c[10] << 16);
    h ^= h >> 31;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 29;
    return static_cast<std::size_t>(h);
}

bool gleich(const std::uint8_t* p, const std::uint8_t* k, const std::uint8_t* m)
{
    return std::memcmp(p, k, 11) == 0 || std::memcmp(p, m, 11) == 0;
}

// Pages of the address space and of the data segment in use.
bool belegteSeiten(std::uint64_t& adressraum, std::uint64_t& daten)
{
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f)
        return false;
    unsigned long long size = 0, resident = 0, shared = 0, text = 0, lib = 0, data = 0;
    const bool ok = std::fscanf(f, "%llu %llu %llu %llu %llu %llu", &size, &resident, &shared, &text, &lib, &data) == 6;
    std::fclose(f);
    adressraum = size;
    daten = data;
    return ok;
}

} // namespace

LernDatei::LernDatei(std::string name) : name_(std::move(name)) {}

LernDatei::~LernDatei() = default;

void LernDatei::zugBeginn()
{
    imZug_ = true;
    geprueft_ = false;
}

void LernDatei::zugEnde()
{
    imZug_ = false;
    geprueft_ = false;
}

std::uint8_t* LernDatei::satz(std::uint32_t r) const
{
    return bloecke_[r / blockSaetze].get() + static_cast<std::size_t>(r % blockSaetze) * lernsatzLaenge;
}

std::size_t LernDatei::speicher() const
{
    return bloecke_.size() * blockLaenge + index_.size() * sizeof(std::uint32_t) + (puffer_ ? blockLaenge : 0);
}

// Whether copy and index for n records fit into what the process may take:
// physical memory and its limits on address space and data.
void LernDatei::pruefeSpeicher(std::uint64_t n) const
{
    const std::uint64_t bedarf = bloeckeLaenge(n) + indexGroesse(n) * sizeof(std::uint32_t) + blockLaenge;
    const std::uint64_t jetzt = speicher();
    if (bedarf <= jetzt)
        return;
    const std::uint64_t mehr = bedarf - jetzt;
    const long seiten = sysconf(_SC_PHYS_PAGES);
    const long seite = sysconf(_SC_PAGESIZE);
    if (seiten > 0 && seite > 0 && bedarf > static_cast<std::uint64_t>(seiten) * static_cast<std::uint64_t>(seite))
        throw FileError(name_, zuGross);
    std::uint64_t adressraum = 0, daten = 0;
    const bool belegt = belegteSeiten(adressraum, daten);
    for (auto [grenze, genutzt] : {std::pair{RLIMIT_AS, adressraum}, std::pair{RLIMIT_DATA, daten}}) {
        rlimit rl{};
        if (getrlimit(grenze, &rl) != 0 || rl.rlim_cur == RLIM_INFINITY)
            continue;
        const std::uint64_t schon = belegt && seite > 0 ? genutzt * static_cast<std::uint64_t>(seite) : 0;
        if (schon >= rl.rlim_cur || mehr > rl.rlim_cur - schon)
            throw FileError(name_, zuGross);
    }
}

void LernDatei::bloeckeFuer(std::uint32_t n)
{
    const std::size_t b = (static_cast<std::size_t>(n) + blockSaetze - 1) / blockSaetze;
    bloecke_.resize(std::min(b, bloecke_.size()));
    bloecke_.reserve(b);
    while (bloecke_.size() < b)
        bloecke_.push_back(std::make_unique_for_overwrite<std::uint8_t[]>(blockLaenge));
}

void LernDatei::leeren()
{
    lease_.release();
    std::vector<std::unique_ptr<std::uint8_t[]>>().swap(bloecke_);
    std::vector<std::uint32_t>().swap(index_);
    anzahl_ = 0;
    eintraege_ = 0;
    geprueft_ = false;
}

void LernDatei::aufgeben()
{
    leeren();
    try {
        throw;
    } catch (const std::bad_alloc&) {
        throw FileError(name_, keinSpeicher);
    }
}

std::optional<std::uint32_t> LernDatei::erster(const Schluessel& k, const Schluessel& m) const
{
    if (index_.empty())
        return std::nullopt;
    const std::size_t maske = index_.size() - 1;
    for (std::size_t i = streuwert(k.data(), m.data()) & maske;; i = (i + 1) & maske) {
        const std::uint32_t r = index_[i];
        if (r == frei)
            return std::nullopt;
        if (gleich(satz(r), k.data(), m.data()))
            return r;
    }
}

// Enters record r unless an earlier record has its key or its mirror key.
void LernDatei::einfuegen(std::uint32_t r)
{
    if ((eintraege_ + std::uint64_t{1}) * 8 > index_.size() * 5)
        indexAufbauen(r, std::max<std::size_t>(index_.size() * 2, indexGroesse(1)));
    Schluessel k;
    std::memcpy(k.data(), satz(r), 11);
    const Schluessel m = spiegel(k);
    const std::size_t maske = index_.size() - 1;
    std::size_t i = streuwert(k.data(), m.data()) & maske;
    for (; index_[i] != frei; i = (i + 1) & maske)
        if (gleich(satz(index_[i]), k.data(), m.data()))
            return;
    index_[i] = r;
    ++eintraege_;
}

// A new index of records 0 .. bis - 1 in a table of the size given, which
// holds them. The old table goes before the new one is taken.
void LernDatei::indexAufbauen(std::uint32_t bis, std::size_t groesse)
{
    std::vector<std::uint32_t>().swap(index_);
    eintraege_ = 0;
    index_.assign(groesse, frei);
    for (std::uint32_t r = 0; r < bis; ++r)
        einfuegen(r);
}

void LernDatei::abgleichen(RecordFile& file)
{
    try {
        const std::uint64_t n64 = file.wholeRecords();
        if (n64 > maxSaetze)
            throw FileError(name_, zuGross);
        const auto n = static_cast<std::uint32_t>(n64);
        if (n > anzahl_)
            pruefeSpeicher(n);

        // The records both hold, block by block, up to the first difference.
        const std::uint32_t alt = anzahl_;
        const std::uint32_t beide = std::min(n, alt);
        std::uint32_t r = 0;
        std::uint32_t anders = 0; // records in the buffer that differ from block r
        if (beide > 0 && !puffer_)
            puffer_ = std::make_unique_for_overwrite<std::uint8_t[]>(blockLaenge);
        while (r < beide) {
            const std::uint32_t c = std::min(blockSaetze, beide - r);
            file.read(r + 1, c, puffer_.get());
            if (std::memcmp(puffer_.get(), satz(r), c * lernsatzLaenge) != 0) {
                anders = c;
                break;
            }
            r += c;
        }
        if (anders == 0 && n == alt)
            return;

        // From record r on the file is read straight into the copy.
        bloeckeFuer(n);
        if (anders > 0) {
            std::memcpy(satz(r), puffer_.get(), anders * lernsatzLaenge);
            r += anders;
        }
        while (r < n) {
            const std::uint32_t c = std::min(blockSaetze - r % blockSaetze, n - r);
            file.read(r + 1, c, satz(r));
            r += c;
        }
        anzahl_ = n;
        if (anders == 0 && n > alt) {
            for (std::uint32_t neu = alt; neu < n; ++neu)
                einfuegen(neu);
        } else {
            indexAufbauen(n, indexGroesse(n));
        }
    } catch (...) {
        aufgeben();
    }
}

void LernDatei::ansehen()
{
    if (lease_.holds(name_))
        return;
    lease_.release();
    // Opening creates a missing file and reports a file that cannot be opened.
    RecordFile file(name_, lernsatzLaenge, RecordFile::Access::Read);
    // Taken before the file is read, the lease covers what is read; where
    // there is none, the next look reads the file again.
    lease_.take(file.descriptor());
    abgleichen(file);
    file.close();
}

std::optional<Lernsatz> LernDatei::suche(const Schluessel& k, const Schluessel& m)
{
    if (!geprueft_) {
        ansehen();
        geprueft_ = imZug_;
    }
    const auto r = erster(k, m);
    if (!r)
        return std::nullopt;
    const std::uint8_t* p = satz(*r);
    Lernsatz s;
    std::memcpy(s.pos.data(), p, 11);
    s.wertF = getI16(p + 11);
    s.wertH = getI16(p + 13);
    return s;
}

std::int16_t LernDatei::merge(const Situation* sits, int count)
{
    // The lease would hold up this program's own writes.
    lease_.release();
    RecordFile file(name_, lernsatzLaenge);
    abgleichen(file);
    std::int16_t neu = 0;
    try {
        for (int i = 0; i < count; ++i) {
            const Schluessel& k = sits[i].pos;
            std::uint8_t neuer[lernsatzLaenge];
            if (const auto r = erster(k, spiegel(k))) {
                std::uint8_t* p = satz(*r);
                std::memcpy(neuer, p, lernsatzLaenge);
                putI16(neuer + 11, saettigen(getI16(p + 11) + sits[i].wertF));
                putI16(neuer + 13, saettigen(getI16(p + 13) + sits[i].wertH));
                file.write(*r + 1, neuer);
                std::memcpy(p, neuer, lernsatzLaenge);
            } else {
                // A partial record at the end is no record: the append writes over it.
                if (anzahl_ == maxSaetze)
                    throw FileError(name_, "Schreiben fehlgeschlagen (Datei zu groß)");
                std::memcpy(neuer, k.data(), 11);
                putI16(neuer + 11, sits[i].wertF);
                putI16(neuer + 13, sits[i].wertH);
                bloeckeFuer(anzahl_ + 1);
                file.write(std::uint64_t{anzahl_} + 1, neuer);
                std::memcpy(satz(anzahl_), neuer, lernsatzLaenge);
                ++anzahl_;
                einfuegen(anzahl_ - 1);
                neu = i16(neu + 1);
            }
        }
    } catch (...) {
        aufgeben();
    }
    file.close();
    // A new lease, so that the next turn finds the file as it was left here.
    ansehen();
    return neu;
}

} // namespace kolvara
