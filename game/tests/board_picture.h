// Boards drawn as pictures, for the tests and the benchmarks.
#pragma once

#include <string_view>

#include "game/kol.h"

namespace kolvara::test {

// A board as its seven rows from the top, seven characters each from the
// left, written one row to a line: '.' an empty place, 'H' a hen, 'F' a fox,
// ' ' a corner cell, which is no place; 'F' in the top-left corner is a fox
// parked on place 0.
using Bild = std::string_view;

// Row y (0..6) of a picture.
constexpr std::string_view zeile(const Bild& bild, int y)
{
    return bild.substr(static_cast<std::size_t>(7 * y), 7);
}

// Throws std::invalid_argument for a picture that is no such board.
Brett brett(const Bild& bild);

// Every place empty, no figure.
inline constexpr Bild leerBild = "  ...  "
                                 "  ...  "
                                 "......."
                                 "......."
                                 "......."
                                 "  ...  "
                                 "  ...  ";

inline constexpr Bild startBild = "  ...  "
                                  "  ...  "
                                  "..F.F.."
                                  "HHHHHHH"
                                  "HHHHHHH"
                                  "  HHH  "
                                  "  HHH  ";

// The start position after the first hen move, from (3, 3) to (3, 2).
inline constexpr Bild ersterHennenzugBild = "  ...  "
                                            "  ...  "
                                            "..FHF.."
                                            "HHH.HHH"
                                            "HHHHHHH"
                                            "  HHH  "
                                            "  HHH  ";

// A position key written as its 11 characters, for keys no board needs to show.
Schluessel alsSchluessel(std::string_view text);

// The place number of the cell (x, y).
constexpr int platz(int x, int y)
{
    return 7 * y + x;
}

// Sets up Kol's position from a picture: the live board and the figures.
// Foxes and hens are numbered as the start position numbers them, place by
// place from 0 to 48 (row by row from the top, from the left within a row):
// the foxes figures 0 and 1, the hens 2, 3, ...; so a parked fox is fox 0.
// Every figure on the board is shown exactly on its place image; the hens
// left over are captured (place 0, hidden), and so is a fox the picture lacks.
void aufstellen(Kol& kol, const Bild& bild);

// The figure standing on place n (the lowest, for place 0), or -1.
int figurAuf(const Kol& kol, int n);

} // namespace kolvara::test
