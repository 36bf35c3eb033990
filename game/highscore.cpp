/*
 * Stores the score lists as fixed-length records, ranks new results in them and splits date values
 * into day and time. A list is read whole into an array, einfuegen changes only that array, and
 * schreibeScoreliste puts it back, so a new entry lasts only if the caller saves afterwards. Both
 * directions share one byte layout. The date splitting works on its own and touches no list.
 */
#include "game/highscore.h"

#include <cmath>
#include <cstring>

#include "game/recordfile.h"

namespace kolvara {

const char* scoreDatei(Liste liste)
{
    return liste == Liste::highf ? "KVF.sco" : "KVH.sco";
}

void packeScoresatz(const Scoresatz& satz, std::uint8_t* b)
{
    // The date fills bytes 0 to 7, the points 8 and 9, the name 10 to 24 and the win text 25 to
    // 28. entpackeScoresatz relies on the same offsets.
    putF64(b, satz.spielDatum);
    putI16(b + 8, satz.punktzahl);
    std::memcpy(b + 10, satz.spielerName.data(), satz.spielerName.size());
    std::memcpy(b + 25, satz.siegText.data(), satz.siegText.size());
}

Scoresatz entpackeScoresatz(const std::uint8_t* b)
{
    Scoresatz satz;
    satz.spielDatum = getF64(b);
    satz.punktzahl = getI16(b + 8);
    std::memcpy(satz.spielerName.data(), b + 10, satz.spielerName.size());
    std::memcpy(satz.siegText.data(), b + 25, satz.siegText.size());
    return satz;
}

Scoreliste leseScoreliste(const std::string& datei)
{
    Scoreliste liste{};
    std::uint8_t buf[scoresatzLaenge];
    RecordFile file(datei, scoresatzLaenge);
    for (int r = 1; r <= listenZeilen; ++r) {
        file.read(static_cast<std::uint64_t>(r), buf);
        liste[static_cast<std::size_t>(r - 1)] = entpackeScoresatz(buf);
    }
    file.close();
    return liste;
}

void schreibeScoreliste(const std::string& datei, const Scoreliste& liste)
{
    std::uint8_t buf[listenZeilen * scoresatzLaenge];
    for (std::size_t r = 0; r < listenZeilen; ++r)
        packeScoresatz(liste[r], buf + r * scoresatzLaenge);
    RecordFile file(datei, scoresatzLaenge);
    file.replaceRecords(listenZeilen, buf);
    file.close();
}

std::int16_t einfuegen(Scoreliste& liste, std::int16_t score, std::string_view siegText, double datum)
{
    for (int i = 0; i < listenZeilen; ++i) {
        if (score < liste[static_cast<std::size_t>(i)].punktzahl)
            continue;
        // Runs from the bottom up so that each row is copied before it is overwritten.
        for (int j = listenZeilen - 1; j > i; --j)
            liste[static_cast<std::size_t>(j)] = liste[static_cast<std::size_t>(j - 1)];
        Scoresatz& neu = liste[static_cast<std::size_t>(i)];
        neu.spielDatum = datum;
        neu.punktzahl = score;
        neu.spielerName = festerText<15>({});
        neu.siegText = festerText<4>(siegText);
        return static_cast<std::int16_t>(i);
    }
    return keinEintrag;
}

namespace {
// 1 January 100 and 31 December 9999 as days since 30 December 1899.
constexpr std::int64_t ersterTag = -657434;
constexpr std::int64_t letzterTag = 2958465;
constexpr std::int32_t tagSekunden = 86400;
} // namespace

std::optional<Datumsteile> zerlegeDatum(double wert)
{
    // The bounds lie a whole day outside the range because a time of day moves the value away from
    // zero on either side.
    if (!std::isfinite(wert) || wert <= ersterTag - 1.0 || wert >= letzterTag + 1.0)
        return std::nullopt;
    const double tag = std::trunc(wert);
    Datumsteile t;
    t.tag = static_cast<std::int64_t>(tag);
    t.sekunden = static_cast<std::int32_t>(std::llround(std::fabs(wert - tag) * tagSekunden));
    if (t.sekunden == tagSekunden) {
        // Rounded up to midnight: the next day on, in the direction the value counts.
        t.sekunden = 0;
        // For -1.999999 the day is -1 and the seconds round to 86400, which becomes day -2 at 0
        // seconds. This step can leave the permitted range, so the day is checked again.
        t.tag += wert < 0 ? -1 : 1;
        if (t.tag < ersterTag || t.tag > letzterTag)
            return std::nullopt;
    }
    return t;
}

} // namespace kolvara
