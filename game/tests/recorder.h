// Test doubles for the core: a screen that records what the game shows, a
// random generator that plays back given numbers, and a fresh working folder.
#pragma once

#include <array>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/fox.h"
#include "game/hens.h"
#include "game/kol.h"
#include "game/memory.h"
#include "game/position_key.h"
#include "game/tests/board_picture.h"
#include "game/tests/test_access.h"

namespace kolvara::test {

// The door into the core, for setting up what a test needs.
using intern = KolTestAccess;

class RecordingScreen : public Screen {
public:
    struct Figur {
        int left = 0, top = 0;
        bool visible = true;
        int dragMode = 1;
        int glideSteps = 0;                         // glide steps since the last clear()
        std::vector<std::pair<int, int>> glidePath; // Left, Top of each glide step since the last clear()
    };

    std::array<Figur, 22> figur{};
    std::map<Label, bool> labels;
    std::map<Label, int> labelShows;    // how often each label was shown
    std::array<std::string, 4> panel{}; // [1..3]
    std::vector<std::string> messages;
    std::vector<Liste> highscores;
    std::vector<std::string> log; // every call but glide steps, in order

    void placeFigure(int i, int left, int top) override
    {
        figur[i].left = left;
        figur[i].top = top;
        log.push_back("placeFigure " + std::to_string(i));
    }
    void glideFigure(int i, int left, int top) override
    {
        figur[i].left = left;
        figur[i].top = top;
        ++figur[i].glideSteps;
        figur[i].glidePath.emplace_back(left, top);
    }
    void showFigure(int i, bool visible) override
    {
        figur[i].visible = visible;
        log.push_back((visible ? "show " : "hide ") + std::to_string(i));
    }
    void setDragMode(int i, int mode) override { figur[i].dragMode = mode; }
    void showLabel(Label l, bool visible) override
    {
        labels[l] = visible;
        if (visible)
            ++labelShows[l];
        log.push_back(std::string(visible ? "label+ " : "label- ") + labelName(l));
    }
    void setPanel(int p, const std::string& text) override { panel[p] = text; }
    void message(const std::string& text) override
    {
        messages.push_back(text);
        log.push_back("message " + text);
    }
    void showHighscore(Liste l) override
    {
        highscores.push_back(l);
        log.push_back(l == Liste::highf ? "highf" : "highh");
    }

    bool labelVisible(Label l) const
    {
        auto it = labels.find(l);
        return it != labels.end() && it->second;
    }
    void clear()
    {
        messages.clear();
        highscores.clear();
        log.clear();
        labelShows.clear();
        for (auto& f : figur) {
            f.glideSteps = 0;
            f.glidePath.clear();
        }
    }
    static const char* labelName(Label l)
    {
        switch (l) {
        case Label::f_zug: return "f_zug";
        case Label::h_zug: return "h_zug";
        case Label::speichern_msg: return "speichern_msg";
        case Label::spr_msg: return "spr_msg";
        }
        return "?";
    }
};

// Plays back the numbers given, then 0; counts every draw.
class ScriptedRandom : public Random {
public:
    std::deque<double> values;
    int draws = 0;
    void seed(double) override {}
    double next() override
    {
        ++draws;
        if (values.empty())
            return 0.0;
        double v = values.front();
        values.pop_front();
        return v;
    }
};

// A learning memory that knows nothing and counts the questions.
class ZaehlendesGedaechtnis : public Gedaechtnis {
public:
    int fragen = 0;
    std::int16_t erinnern(const Brett&, std::int16_t) override
    {
        ++fragen;
        return 0;
    }
};

// Makes a file read-only for this process: its mode, and for root, whom the
// mode does not stop, the file system's immutable flag. False when the file
// still opens for writing. The flags set are lifted by schreibschutzAufheben,
// which InTempDir runs when it cleans up.
bool schreibschuetzen(const std::filesystem::path& datei);
// The same for a folder: no new file can be made in it, its files stay
// writable. False when a file can still be made.
bool ordnerSchuetzen(const std::filesystem::path& ordner);
void schreibschutzAufheben();

// Runs f in a child process, for what must not touch this one (limits, mount
// namespaces). The child's check failures are printed as usual. Returns 0
// when all its checks held, 1 when one failed, `kindUebersprungen` when f
// returned false (it could not set up what it needs), -1 when the child died
// or was still running after a minute (it is killed then).
inline constexpr int kindUebersprungen = 77;
int imKind(const std::function<bool()>& f);

// Each test runs in a fresh, empty working folder.
class InTempDir : public ::testing::Test {
protected:
    void SetUp() override
    {
        old_ = std::filesystem::current_path();
        char tmpl[] = "/tmp/kolvara-test-XXXXXX";
        dir_ = mkdtemp(tmpl);
        std::filesystem::current_path(dir_);
    }
    void TearDown() override
    {
        std::filesystem::current_path(old_);
        schreibschutzAufheben();
        std::error_code ec;
        std::filesystem::permissions(dir_, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(dir_, ec);
    }
    std::filesystem::path dir_;
    std::filesystem::path old_;
};

// A game core on a recording screen, in a fresh working folder.
class MitKol : public InTempDir {
protected:
    RecordingScreen screen;
    ScriptedRandom random;
    Kol kol{screen, random};
};

// The computer players on boards of their own, with a memory that knows nothing.
class MitSpielern : public ::testing::Test {
protected:
    Wertetafeln tafeln = wertetafeln();
    ScriptedRandom random;
    ZaehlendesGedaechtnis gedaechtnis;
    Fuchsspieler fuchs{tafeln, random, gedaechtnis};
    Hennenspieler hennen{tafeln, random, gedaechtnis, fuchs};
};

// The computer players asking the game's own learning memory, in a fresh
// working folder.
class SpielerMitLernen : public MitKol {
protected:
    Wertetafeln tafeln = wertetafeln();
    Fuchsspieler fuchs{tafeln, random, KolTestAccess::gedaechtnis(kol)};
    Hennenspieler hennen{tafeln, random, KolTestAccess::gedaechtnis(kol), fuchs};
};

// Appends v as a 16-bit little-endian integer.
inline void le16(std::vector<std::uint8_t>& bytes, std::int16_t v)
{
    const auto u = static_cast<std::uint16_t>(v);
    bytes.push_back(static_cast<std::uint8_t>(u & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(u >> 8));
}

// Writes bytes to a file in the working folder.
void schreibeDatei(const std::string& name, const std::vector<std::uint8_t>& bytes);
std::vector<std::uint8_t> leseDatei(const std::string& name);

} // namespace kolvara::test
