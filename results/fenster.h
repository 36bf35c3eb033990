// Pieces the result windows share: their look, dates and the 8-bit texts of
// the high-score files.
#pragma once

#include <string>
#include <string_view>

#include <QFont>
#include <QRect>
#include <QString>

class QDate;
class QWidget;

namespace kolvara::ui::ergebnis {

// The windows' default font.
QFont standardSchrift();

// White window, hen icon, default font.
void richteFensterEin(QWidget* fenster);

// A date value (days since 30 December 1899) as the user's locale writes it:
// the date alone, the time alone when the day part is 0, or both. Empty for a
// value that is no date. With `kurzesJahr` a year of four digits in the
// locale's short date is written with its last two.
QString datumText(double wert, bool kurzesJahr = false);
// A day, time of day 0, as a date value.
double datumWert(const QDate& tag);
// Today as a date value.
double heute();

// The first n characters of a text in Windows-1252, one byte each, after the
// text has been brought to Unicode NFC; a control character (tab, line feed,
// escape, NUL and the like) is left out, and a character the code page
// cannot hold becomes '?'.
std::string alsWindows1252(const QString& text, qsizetype n);
QString vonWindows1252(std::string_view bytes);

} // namespace kolvara::ui::ergebnis
