// The high-score lists "KVF.sco" (foxes) and "KVH.sco" (hens): ten 29-byte
// records of date, points, name and win text, the best first.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kolvara {

// The fox players' list and the hen players' list.
enum class Liste { highf, highh };

struct Scoresatz {
    double spielDatum = 0; // days since 30 December 1899
    std::int16_t punktzahl = 0;
    std::array<std::uint8_t, 15> spielerName{}; // Windows-1252, padded with blanks
    std::array<std::uint8_t, 4> siegText{};     // "Ja  ", "Nein" or four blanks
};

inline constexpr std::size_t scoresatzLaenge = 29;
inline constexpr int listenZeilen = 10;
// The row `einfuegen` returns when the score found no place.
inline constexpr std::int16_t keinEintrag = 10;

// Rows 0..9 from the top; index 10 is never read or written.
using Scoreliste = std::array<Scoresatz, 11>;

const char* scoreDatei(Liste liste);

void packeScoresatz(const Scoresatz& satz, std::uint8_t* bytes);
Scoresatz entpackeScoresatz(const std::uint8_t* bytes);

// Records 1..10 into rows 0..9; a missing file is created empty, and rows
// past its end read as never filled (all zeros).
Scoreliste leseScoreliste(const std::string& datei);
// Rows 0..9 as records 1..10 in one all-or-nothing save; records after the
// tenth stay as they are.
void schreibeScoreliste(const std::string& datei, const Scoreliste& liste);

// The bytes cut after N and padded with blanks to N.
template <std::size_t N> std::array<std::uint8_t, N> festerText(std::string_view bytes)
{
    std::array<std::uint8_t, N> t;
    t.fill(' ');
    for (std::size_t i = 0; i < N && i < bytes.size(); ++i)
        t[i] = static_cast<std::uint8_t>(bytes[i]);
    return t;
}

// A stored text up to its first NUL byte.
template <std::size_t N> std::string_view bisNul(const std::array<std::uint8_t, N>& text)
{
    std::size_t n = 0;
    while (n < N && text[n] != 0)
        ++n;
    return {reinterpret_cast<const char*>(text.data()), n};
}

// Puts `score` above the first entry that it equals or exceeds; the rows below
// move down and the old row 9 is dropped. The new entry gets the date, the
// points, the win text and a blank name. Returns its row, or `keinEintrag`
// when every entry has more points (the list is then unchanged).
std::int16_t einfuegen(Scoreliste& liste, std::int16_t score, std::string_view siegText, double datum);

// A date value split into its day (days since 30 December 1899) and its time
// of day in whole seconds. A negative value counts its day back and its time
// forwards: -1.25 is 29 December 1899, 06:00. No value for anything that is
// not a finite number between 1 January 100 and 31 December 9999.
struct Datumsteile {
    std::int64_t tag = 0;
    std::int32_t sekunden = 0; // 0..86399
};
std::optional<Datumsteile> zerlegeDatum(double wert);

} // namespace kolvara
