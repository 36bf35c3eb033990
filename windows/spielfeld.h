// The client area of the main window: the board picture, the 49 place images
// `platz`, the 22 figure images `figur`, the four labels and the status bar
// `StatusBar1`, with the dragging of figures.
//
// Drawing order is the order of the children: places, figures (a higher index
// on top), labels, status bar. A figure is dragged inside the board itself:
// while the left button is held, its icon follows the pointer and the figure
// stays put; the release goes to whatever lies under the pointer.
#pragma once

#include <array>

#include <QLabel>
#include <QWidget>

#include "game/screen.h"

namespace kolvara::ui {

class Spielfeld;

// A figure image: a 32 x 32 icon that reports mouse presses and carries the drag.
class FigurBild : public QLabel {
    Q_OBJECT
public:
    FigurBild(int index, const QPixmap& bild, Spielfeld* spielfeld);

    int index() const { return index_; }
    // 0 locked, 1 the left button drags it.
    int dragMode() const { return dragMode_; }
    void setDragMode(int mode) { dragMode_ = mode; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int index_;
    int dragMode_ = 1;
    Spielfeld* spielfeld_;
};

// Three text panels of 2880, 1440 and 1440 twips.
class StatusLeiste : public QWidget {
    Q_OBJECT
public:
    explicit StatusLeiste(QWidget* parent);
    QLabel* panel(int p) const { return panels_[p - 1]; } // 1..3

private:
    std::array<QLabel*, 3> panels_{};
};

class Spielfeld : public QWidget {
    Q_OBJECT
public:
    static constexpr int breite = 399; // 5985 twips
    static constexpr int hoehe = 414;  // 6210 twips

    explicit Spielfeld(QWidget* parent = nullptr);

    QWidget* platz(int n) const { return platz_[n]; }
    FigurBild* figur(int i) const { return figur_[i]; }
    QLabel* label(Label l) const { return label_[static_cast<int>(l)]; }
    StatusLeiste* statusBar() const { return status_; }
    QString panelText(int p) const { return status_->panel(p)->text(); }
    // The icon that follows the pointer during a drag.
    QLabel* ziehBild() const { return ziehBild_; }
    // The figure being dragged, or -1.
    int gezogen() const { return gezogen_; }

    // Positions in twips.
    void placeFigure(int i, int left, int top);
    // Moves the figure and repaints the board around it before returning.
    void glideFigure(int i, int left, int top);
    void showFigure(int i, bool sichtbar);
    // Shows or hides a label and repaints it before returning.
    void showLabel(Label l, bool sichtbar);
    void setPanel(int p, const QString& text);

signals:
    // A mouse button went down on a figure: 1 left, 2 right, 4 middle.
    void figurMouseDown(int button);
    // A dragged figure was released over a place image.
    void platzDragDrop(int platz, int figur);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    friend class FigurBild;
    void gedrueckt(FigurBild* f, Qt::MouseButton button, QPoint wo);
    // The drag icon follows the pointer, centred on it.
    void ziehe(QPoint wo);
    void losgelassen(QPoint wo);

    QPixmap bild_;
    std::array<QWidget*, 49> platz_{};
    std::array<FigurBild*, 22> figur_{};
    std::array<QLabel*, 4> label_{};
    StatusLeiste* status_ = nullptr;
    QLabel* ziehBild_ = nullptr;
    int gezogen_ = -1;
};

} // namespace kolvara::ui
