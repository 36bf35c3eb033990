// Draws the game's three pictures: the board (brett.png) and the two figure
// icons (fuchs.png, henne.png). Run once by hand; its output is kept in assets/.
//
//   draw_pictures <output folder>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>

namespace {

// ---- Board ---------------------------------------------------------------

constexpr int brettGroesse = 400;
const QColor gruen(65, 178, 4);

// Pixel column of the line of board column i, pixel row of the line of board row i.
constexpr double linieX(int i)
{
    return 26 + 57 * i + 0.5;
} // +0.5: the pixel's centre
constexpr double linieY(int i)
{
    return 28 + 57 * i + 0.5;
}

QImage zeichneBrett()
{
    // The lines are drawn anti-aliased into a coverage mask first; each pixel they
    // cover enough becomes a grey between 140 (edge) and 255 (middle of a line).
    QImage maske(brettGroesse, brettGroesse, QImage::Format_Grayscale8);
    maske.fill(0);
    {
        QPainter p(&maske);
        p.setRenderHint(QPainter::Antialiasing);
        QPen gerade(Qt::white, 2.0, Qt::SolidLine, Qt::SquareCap);
        QPen schraeg(Qt::white, 2.0, Qt::SolidLine, Qt::FlatCap);

        p.setPen(gerade);
        for (int i = 0; i < 7; ++i) {
            const bool mitte = i >= 2 && i <= 4;
            const int von = mitte ? 0 : 2;
            const int bis = mitte ? 6 : 4;
            p.drawLine(QPointF(linieX(i), linieY(von)), QPointF(linieX(i), linieY(bis)));
            p.drawLine(QPointF(linieX(von), linieY(i)), QPointF(linieX(bis), linieY(i)));
        }

        // Both diagonals of the five 2 x 2 blocks of the cross.
        p.setPen(schraeg);
        const int bloecke[5][2] = {{2, 0}, {0, 2}, {2, 2}, {4, 2}, {2, 4}};
        for (const auto& b : bloecke) {
            const int x = b[0], y = b[1];
            p.drawLine(QPointF(linieX(x), linieY(y)), QPointF(linieX(x + 2), linieY(y + 2)));
            p.drawLine(QPointF(linieX(x + 2), linieY(y)), QPointF(linieX(x), linieY(y + 2)));
        }
    }

    QImage brett(brettGroesse, brettGroesse, QImage::Format_RGB888);
    brett.fill(gruen);
    for (int y = 0; y < brettGroesse; ++y) {
        const uchar* zeile = maske.constScanLine(y);
        for (int x = 0; x < brettGroesse; ++x) {
            const double deckung = zeile[x] / 255.0;
            if (deckung < 0.2)
                continue;
            const int grau = std::clamp(static_cast<int>(std::lround(140 + 115 * deckung)), 140, 255);
            brett.setPixelColor(x, y, QColor(grau, grau, grau));
        }
    }

    return brett;
}

// ---- Icons ---------------------------------------------------------------

constexpr int iconGroesse = 32;

QColor mische(const QColor& a, const QColor& b, double t)
{
    auto kanal = [t](int u, int v) { return static_cast<int>(std::lround(u + (v - u) * t)); };
    return QColor(kanal(a.red(), b.red()), kanal(a.green(), b.green()), kanal(a.blue(), b.blue()));
}

// A ball filling most of the square, with a white highlight at its upper left
// and a dark grey shadow along its lower right edge. The rest is transparent:
// an 8-bit palette picture whose index 0 is the transparent colour.
QImage zeichneKugel(const QColor& farbe)
{
    const QColor weiss(255, 255, 255);
    const QColor schatten(64, 64, 64);
    constexpr double mx = 16.0, my = 16.0, radius = 15.0;
    constexpr int stufen = 24; // shading steps, keeps the palette small

    std::array<std::array<int, iconGroesse>, iconGroesse> pixel{}; // [y][x], palette index
    QList<QRgb> palette{qRgba(0, 0, 0, 0)};
    std::map<QRgb, int> index;
    auto farbIndex = [&](const QColor& c) {
        const QRgb rgb = c.rgb();
        auto it = index.find(rgb);
        if (it != index.end())
            return it->second;
        const int i = static_cast<int>(palette.size());
        palette.push_back(rgb);
        index.emplace(rgb, i);
        return i;
    };

    for (int y = 0; y < iconGroesse; ++y)
        for (int x = 0; x < iconGroesse; ++x) {
            const double px = x + 0.5 - mx, py = y + 0.5 - my;
            const double d = std::hypot(px, py);
            if (d > radius)
                continue; // transparent
            QColor c = farbe;

            // Shadow: strongest at the rim, towards the lower right.
            const double rand = std::clamp((d - 9.0) / (radius - 9.0), 0.0, 1.0);
            const double seite = d > 0 ? std::clamp((px + py) / (d * std::sqrt(2.0)), 0.0, 1.0) : 0.0;
            const double s = std::round(rand * rand * seite * stufen) / stufen;
            if (s > 0)
                c = mische(c, schatten, s);

            // Highlight: a small soft spot at the upper left.
            const double h = std::clamp(1.0 - std::max(0.0, std::hypot(px + 6.0, py + 6.0) - 1.2) / 3.5, 0.0, 1.0);
            const double t = std::round(std::sqrt(h) * stufen) / stufen;
            if (t > 0)
                c = mische(c, weiss, t);

            pixel[y][x] = farbIndex(c);
        }

    QImage bild(iconGroesse, iconGroesse, QImage::Format_Indexed8);
    bild.setColorTable(palette);
    for (int y = 0; y < iconGroesse; ++y)
        for (int x = 0; x < iconGroesse; ++x)
            bild.setPixel(x, y, static_cast<uint>(pixel[y][x]));
    return bild;
}

bool speichere(const QImage& bild, const QString& ordner, const char* name)
{
    const QString pfad = ordner + QLatin1Char('/') + QLatin1String(name);
    if (!bild.save(pfad, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(pfad));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const QString ordner = QString::fromLocal8Bit(argv[1]);
    const bool ok = speichere(zeichneBrett(), ordner, "brett.png") &&
                    speichere(zeichneKugel(QColor(255, 0, 0)), ordner, "fuchs.png") &&
                    speichere(zeichneKugel(QColor(0, 0, 200)), ordner, "henne.png");
    return ok ? 0 : 1;
}
