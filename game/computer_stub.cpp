/*
 * Gives the computer players' functions bodies that search nothing: the queries answer 0 or false,
 * the table and board helpers leave everything untouched, and both move calculations only set the
 * target to column 0, row 0. That place lies outside the cross, so it can't be mistaken for a real
 * move.
 */
#include "game/kol.h"
namespace kolvara {
void Kol::initzugwert() {}
void Kol::scanfuchs(const Brett&) {}
void Kol::scan(std::int16_t, std::int16_t, const Brett&, std::int16_t) {}
std::int16_t Kol::issprung(std::int16_t, std::int16_t, std::int16_t, std::int16_t, const Brett&) const { return 0; }
std::int16_t Kol::is2sprung(std::int16_t, std::int16_t, std::int16_t, std::int16_t, const Brett&) const { return 0; }
std::int16_t Kol::scanpots(std::int16_t, const Brett&) { return 0; }
bool Kol::zugDa(std::int16_t, std::int16_t, std::int16_t) { return false; }
void Kol::zugLeer(std::int16_t, std::int16_t, std::int16_t, const Brett&) {}
void Kol::berechneFuchs(bool, Brett&) { nachX = nachY = 0; }
bool Kol::zugAuswahl(bool) { return false; }
void Kol::psffigzug(std::int16_t) {}
void Kol::trans(bool) {}
void Kol::berechneHennen() { nachX = nachY = 0; }
void Kol::psTopsfig() {}
void Kol::hstatusScan(std::int16_t) {}
std::int16_t Kol::hzugmoglich(std::int16_t, std::int16_t) const { return 0; }
std::int16_t Kol::hbedroht(std::int16_t, std::int16_t) const { return 0; }
void Kol::hzugauswahl(std::int16_t) {}
void Kol::sitsTopsfig() {}
bool Kol::isjump(std::int16_t, std::int16_t) const { return false; }
void Kol::fuchsEinsetzen() {}
}
