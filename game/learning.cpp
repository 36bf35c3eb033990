// The learning memory: looking up a position's credit and merging a finished
// game into the learning file of the current strength.
#include "game/learning.h"

#include <algorithm>
#include <chrono>
#include <cstring>

#include "game/kol.h"
#include "game/recordfile.h"

namespace kolvara {

namespace fs = std::filesystem;

namespace {

// How long after a change of the file its modification time may still be
// taken by a further change: the file system's clock is coarse.
constexpr auto zeitTakt = std::chrono::milliseconds(50);

std::string alsText(const Schluessel& k)
{
    return std::string(reinterpret_cast<const char*>(k.data()), k.size());
}

} // namespace

LernDatei::LernDatei(std::string name) : name_(std::move(name)) {}

void LernDatei::auffrischen()
{
    std::error_code ec;
    const auto groesse = fs::file_size(name_, ec);
    const auto geaendert = ec ? fs::file_time_type{} : fs::last_write_time(name_, ec);
    if (!ec && gelesen_ && groesse == groesse_ && geaendert == geaendert_ && geaendert + zeitTakt < geprueft_)
        return;

    const auto jetzt = fs::file_time_type::clock::now();
    // Opening creates a missing file and reports a file that cannot be opened.
    RecordFile file(name_, lernsatzLaenge);
    const std::uint64_t n = file.wholeRecords();
    std::vector<std::uint8_t> daten(n * lernsatzLaenge);
    if (n > 0)
        file.read(1, n, daten.data());
    file.close();

    groesse_ = fs::file_size(name_, ec);
    geaendert_ = ec ? fs::file_time_type{} : fs::last_write_time(name_, ec);
    geprueft_ = jetzt;
    if (!gelesen_ || daten != daten_) {
        daten_ = std::move(daten);
        neuerIndex();
    }
    gelesen_ = true;
}

void LernDatei::neuerIndex()
{
    erster_.clear();
    const auto n = static_cast<std::uint32_t>(daten_.size() / lernsatzLaenge);
    erster_.reserve(n);
    for (std::uint32_t r = 0; r < n; ++r)
        erster_.try_emplace(std::string(reinterpret_cast<const char*>(&daten_[r * lernsatzLaenge]), 11), r);
}

std::optional<std::uint32_t> LernDatei::erster(const Schluessel& k, const Schluessel& m) const
{
    std::optional<std::uint32_t> r;
    for (const Schluessel* key : {&k, &m})
        if (const auto it = erster_.find(alsText(*key)); it != erster_.end() && (!r || it->second < *r))
            r = it->second;
    return r;
}

std::optional<Lernsatz> LernDatei::suche(const Schluessel& k, const Schluessel& m)
{
    auffrischen();
    const auto r = erster(k, m);
    if (!r)
        return std::nullopt;
    const std::uint8_t* p = &daten_[*r * lernsatzLaenge];
    Lernsatz satz;
    std::memcpy(satz.pos.data(), p, 11);
    satz.wertF = getI16(p + 11);
    satz.wertH = getI16(p + 13);
    return satz;
}

std::int16_t LernDatei::merge(const Situation* sits, int count)
{
    auffrischen();
    gelesen_ = false; // until the merge has finished, the copy is not the file
    std::int16_t neu = 0;
    RecordFile file(name_, lernsatzLaenge);
    // A partial record at the end is no record: the next append writes over it.
    auto n = static_cast<std::uint32_t>(daten_.size() / lernsatzLaenge);
    for (int i = 0; i < count; ++i) {
        const Schluessel& k = sits[i].pos;
        std::uint8_t satz[lernsatzLaenge];
        if (const auto r = erster(k, Kol::spiegel(k))) {
            std::uint8_t* p = &daten_[*r * lernsatzLaenge];
            putI16(p + 11, saettigen(getI16(p + 11) + sits[i].wertF));
            putI16(p + 13, saettigen(getI16(p + 13) + sits[i].wertH));
            std::memcpy(satz, p, lernsatzLaenge);
            file.write(*r + 1, satz);
        } else {
            std::memcpy(satz, k.data(), 11);
            putI16(satz + 11, sits[i].wertF);
            putI16(satz + 13, sits[i].wertH);
            file.write(n + 1, satz);
            daten_.insert(daten_.end(), satz, satz + lernsatzLaenge);
            erster_.try_emplace(alsText(k), n);
            ++n;
            neu = static_cast<std::int16_t>(neu + 1);
        }
    }
    file.close();
    // The next lookup reads the file again and so takes in the new state.
    return neu;
}

std::int16_t Kol::erinnern(const Brett& Feld, std::int16_t figur)
{
    const Schluessel k = schluessel(Feld);
    std::int16_t c = 0;
    if (Staerke >= 1) {
        if (const auto satz = lernDatei().suche(k, spiegel(k)))
            c = figur == codeHenne ? satz->wertH : satz->wertF;
    }
    for (int j = 1; j <= 6; ++j)
        if (zugnummer >= j && sits[static_cast<std::size_t>(zugnummer - j)].pos == k)
            c = -500;
    return c;
}

void Kol::speichern()
{
    neueZuege = 0;
    neueZuege = lernDatei().merge(sits.data(), zugnummer);
}

LernDatei& Kol::lernDatei()
{
    return Staerke == 1 ? kv2_ : kv3_;
}

} // namespace kolvara
