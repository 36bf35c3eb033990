// The state and the rules of one Kolvara game, as the main window `kol` owns
// them. Every field and operation keeps the name the game gives it. Boards are
// indexed [x][y]: x the column 0..6 from the left, y the row 0..6 from the top;
// index 7 exists in both directions and is never used.
//
// The core drives the screen only through `Screen` and draws random numbers
// only through `Random`. File errors are thrown as `FileError`; the window
// shows them and ends the program.
#pragma once

#include <array>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "game/board.h"
#include "game/fox.h"
#include "game/hens.h"
#include "game/learning.h"
#include "game/memory.h"
#include "game/mustjump.h"
#include "game/random.h"
#include "game/screen.h"
#include "game/types.h"

namespace kolvara {

// Screen positions of the main window, in twips.
int platzLeft(int n);
int platzTop(int n);
int designLeft(int figur);
int designTop(int figur);

class Kol : private Gedaechtnis {
public:
    Kol(Screen& screen, Random& random);

    // ---- Public fields: what the other windows read and write -------------
    std::int16_t score = 0;
    std::string u_is_sieger;
    bool fuchs_null = false;
    bool sw_spielende = false;
    std::int16_t Lernmodus = 0;
    std::int16_t PC = 0;        // 0 computer plays the foxes, 1 the hens, 2 both
    std::int16_t Staerke = 0;   // strength 1..3 stored as 0..2
    std::int16_t Einzelzug = 0;

    // ---- Event handlers of the main window (game side) -------------------
    void Form_Load();
    void Neu_Click();
    void start_Click() { Neu_Click(); }
    // A figure (its index) released over the place image `Index`.
    void platz_DragDrop(std::int16_t Index, std::int16_t figurIndex);
    // A mouse button went down on a figure; the right button has the code 2.
    void figur_MouseDown(int button);
    // The game side of a timer tick; the window stops and restarts the timer.
    void Timer1_Timer();

    // ---- Everything below is private to the main window in the game's
    // design. It is open so that the window and the tests can look at it.

    // Board model and set-up
    Brett ps{};
    Wertetafeln tafeln;
    std::array<std::int16_t, 23> figurPlatz{};

    void init();
    std::optional<std::int16_t> figur_index(std::int16_t wert) const;

    // Figure images as the screen shows them: Left, Top (twips), shown, drag mode.
    std::array<std::int16_t, 22> figurLeft{}, figurTop{};
    std::array<bool, 22> figurSichtbar{};
    std::array<std::int16_t, 22> figurDragMode{};

    // Game record
    std::array<Situation, 151> sits{};
    std::int16_t zugnummer = 0;

    void pstoSits();
    void sanktion(int H, int F, int q);

    // Moves
    std::int16_t vonX = 0, vonY = 0, nachX = 0, nachY = 0;
    bool sprungAktiv = false;
    std::int16_t sprungX = 0, sprungY = 0;

    // The move fields = z.
    void zugfelder(const Zug& z);
    bool korrekterZug(std::int16_t x, std::int16_t y, std::int16_t x1, std::int16_t y1) const;
    void zug(bool normal);
    void sperren(std::int16_t mode);

    // End of the game
    std::int16_t ergebnis = 0; // 0 running, 1 hens won, 2 foxes won, 3 draw

    bool endecheck(std::int16_t figur);
    void spielende(std::int16_t figur);
    std::optional<std::int16_t> punkte();
    void beende();

    // Game flow
    std::int16_t pcZug = 0; // 0 nothing due, 1 hens' move due, 2 foxes' move due

    // The computer fox's real turn, berechneFuchs(False, ps): the fox plays on
    // a copy of ps, and each of its moves is made on the board and the screen.
    void berechneFuchs();

    // The computer hens' turn: the must-jump rule, then the hens' search on
    // the live board and the move it chose.
    void berechneHennen();
    // The must-jump rule's check: a fox that could have jumped is parked, or
    // the game ends when a fox is parked already.
    void sitsTopsfig();
    // The re-insertion of a parked fox, the first step of a hens' turn after a fox jump.
    void fuchsEinsetzen();

    // Learning memory
    std::int16_t neueZuege = 0;
    std::int16_t erinnern(const Brett& Feld, std::int16_t figur) override;
    void speichern();
    LernDatei& lernDatei(); // the file of the current strength

    // A real computer turn, while it lasts: the learning files are compared
    // with the memory by the turn's first lookup only.
    class LernZug {
    public:
        explicit LernZug(Kol& kol);
        ~LernZug();
        LernZug(const LernZug&) = delete;
        LernZug& operator=(const LernZug&) = delete;

    private:
        Kol& kol_;
    };

    // When set, takes the place of the learning memory in every lookup (the
    // benchmarks' reference that scans the file).
    using LernSuche = std::optional<Lernsatz> (*)(const std::string& datei, const Schluessel& k,
                                                  const Schluessel& m);
    LernSuche lernSuche = nullptr;

    // Statistics
    void statistik();
    void spielGezaehlt(); // counting a started game

    Screen& screen;
    Random& random;
    Fuchsspieler fuchs_;
    Hennenspieler hennen_;
    Sprungpflicht sprungpflicht_;

private:
    friend class KolTestAccess;

    LernDatei kv2_{"KV2.DAT"};
    LernDatei kv3_{"KV3.DAT"};
};

// Whether `kol` holds a finished game's result that waits for an entry in this list.
bool ergebnisWartet(Liste liste, const Kol& kol);

} // namespace kolvara
