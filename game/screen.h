// What the game core asks of the screen. The Qt main window implements it;
// the tests implement it with a recorder. Positions are twips.
#pragma once

#include <string>

#include "game/highscore.h"

namespace kolvara {

enum class Label { f_zug, h_zug, speichern_msg, spr_msg };

class Screen {
public:
    virtual ~Screen() = default;

    // Figure image i (0..21) takes the Left and Top given.
    virtual void placeFigure(int i, int left, int top) = 0;
    // One step of a glide: the image takes the position and is shown there at once.
    virtual void glideFigure(int i, int left, int top) = 0;
    virtual void showFigure(int i, bool visible) = 0;
    // Drag mode: 0 locked, 1 the user may drag the figure.
    virtual void setDragMode(int i, int mode) = 0;
    // A label shown or hidden is redrawn at once.
    virtual void showLabel(Label label, bool visible) = 0;
    // Status-bar panel 1..3.
    virtual void setPanel(int panel, const std::string& text) = 0;
    // A modal message box with the application's title and OK; returns when closed.
    virtual void message(const std::string& text) = 0;
    // Shows a high-score list window (created and loaded unless it is open).
    virtual void showHighscore(Liste liste) = 0;
};

// A screen that shows nothing, for benchmarks and tools.
class NullScreen : public Screen {
public:
    void placeFigure(int, int, int) override {}
    void glideFigure(int, int, int) override {}
    void showFigure(int, bool) override {}
    void setDragMode(int, int) override {}
    void showLabel(Label, bool) override {}
    void setPanel(int, const std::string&) override {}
    void message(const std::string&) override {}
    void showHighscore(Liste) override {}
};

} // namespace kolvara
