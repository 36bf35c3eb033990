// The high-score reader on any list file, a result entered into what it read,
// and the writer over the file. Input: a byte that picks the list, two bytes
// of points, eight bytes of a date, then the file.
#include <cmath>
#include <cstring>

#include "fuzz/common.h"
#include "game/highscore.h"

using namespace kolvara;
using namespace kolvara::fuzz;

namespace {

Bytes bytesVon(const Scoreliste& liste)
{
    Bytes b(10 * scoresatzLaenge);
    for (std::size_t r = 0; r < 10; ++r)
        packeScoresatz(liste[r], &b[r * scoresatzLaenge]);
    return b;
}

bool gleich(const Scoresatz& a, const Scoresatz& b)
{
    std::uint8_t x[scoresatzLaenge], y[scoresatzLaenge];
    packeScoresatz(a, x);
    packeScoresatz(b, y);
    return std::memcmp(x, y, scoresatzLaenge) == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 11)
        return 0;
    arbeitsordner();
    const std::string datei = scoreDatei(data[0] & 1 ? Liste::highh : Liste::highf);
    const std::int16_t score = le16(data + 1);
    double datum;
    std::memcpy(&datum, data + 3, 8);
    data += 11;
    size -= 11;
    schreibe(datei, data, size);

    // Ten records, bit for bit, the missing bytes 0.
    const Scoreliste liste = leseScoreliste(datei);
    PRUEFE(bytesVon(liste) == gepolstert(data, size, 10 * scoresatzLaenge));
    PRUEFE(lies(datei) == Bytes(data, data + size));
    for (int r = 0; r < 10; ++r) {
        const double d = liste[static_cast<std::size_t>(r)].spielDatum;
        if (const auto teile = zerlegeDatum(d)) {
            PRUEFE(std::isfinite(d));
            PRUEFE(teile->sekunden >= 0 && teile->sekunden < 86400);
            PRUEFE(teile->tag >= -657434 && teile->tag <= 2958465);
        }
        (void)bisNul(liste[static_cast<std::size_t>(r)].spielerName);
        (void)bisNul(liste[static_cast<std::size_t>(r)].siegText);
    }

    Scoreliste neu = liste;
    const std::int16_t zeile = einfuegen(neu, score, "Ja", datum);
    PRUEFE(zeile >= 0 && zeile <= keinEintrag);
    const auto z = static_cast<std::size_t>(zeile);
    for (std::size_t r = 0; r < 11; ++r) {
        if (r < z || r == 10)
            PRUEFE(gleich(neu[r], liste[r]));
        else if (r > z)
            PRUEFE(gleich(neu[r], liste[r - 1]));
    }
    if (zeile != keinEintrag) {
        PRUEFE(score >= liste[z].punktzahl);
        for (std::size_t r = 0; r < z; ++r)
            PRUEFE(score < liste[r].punktzahl);
        PRUEFE(neu[z].punktzahl == score);
    } else {
        for (std::size_t r = 0; r < 10; ++r)
            PRUEFE(score < liste[r].punktzahl);
    }

    // Written: ten records, every later byte kept.
    schreibeScoreliste(datei, neu);
    const Bytes nachher = lies(datei);
    PRUEFE(nachher.size() == std::max<std::size_t>(size, 10 * scoresatzLaenge));
    PRUEFE(Bytes(nachher.begin(), nachher.begin() + 10 * scoresatzLaenge) == bytesVon(neu));
    for (std::size_t i = 10 * scoresatzLaenge; i < size; ++i)
        PRUEFE(nachher[i] == data[i]);
    PRUEFE(bytesVon(leseScoreliste(datei)) == bytesVon(neu));
    return 0;
}
