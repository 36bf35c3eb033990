// The board picture and the two icons, as the program loads them.
#include <QFile>
#include <QImage>
#include <QtTest>

#include "ui/ui.h"

using namespace kolvara;

namespace {

const QColor gruen(65, 178, 4);

QPoint kreuzung(int x, int y)
{
    return QPoint(26 + 57 * x, 28 + 57 * y);
}

bool imKreuz(int x, int y)
{
    auto aussen = [](int v) { return v < 2 || v > 4; };
    return !(aussen(x) && aussen(y));
}

} // namespace

class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    void boardIsGreenWithGreyLines()
    {
        QFile datei(QStringLiteral(":/kolvara/brett.png"));
        QVERIFY(datei.open(QIODevice::ReadOnly));
        const QByteArray kopf = datei.read(26);
        QCOMPARE(int(kopf[24]), 8); // bits per channel
        QCOMPARE(int(kopf[25]), 2); // colour type: RGB, no alpha

        const QImage bild = ui::brettBild().toImage();
        QCOMPARE(bild.size(), QSize(400, 400));
        int linie = 0;
        for (int y = 0; y < 400; ++y)
            for (int x = 0; x < 400; ++x) {
                const QColor c = bild.pixelColor(x, y);
                if (c == gruen)
                    continue;
                ++linie;
                QVERIFY2(c.red() == c.green() && c.green() == c.blue() && c.red() >= 140,
                         qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            }
        QVERIFY(linie > 3000);
    }

    // Lines run between neighbouring places of the cross, and nowhere else;
    // diagonals only through places whose column and row are both even or both odd.
    void linesJoinThePlaces()
    {
        const QImage bild = ui::brettBild().toImage();
        auto grau = [&](QPointF p) { return bild.pixelColor(p.toPoint()) != gruen; };
        for (int x = 0; x < 7; ++x)
            for (int y = 0; y < 7; ++y) {
                if (!imKreuz(x, y))
                    continue;
                const QPointF hier = kreuzung(x, y);
                QVERIFY(qGray(bild.pixel(hier.toPoint())) >= 200);
                const int schritte[4][2] = {{1, 0}, {0, 1}, {1, 1}, {-1, 1}};
                for (const auto& s : schritte) {
                    const int nx = x + s[0], ny = y + s[1];
                    if (nx < 0 || nx > 6 || ny > 6)
                        continue;
                    const bool diagonal = s[0] != 0 && s[1] != 0;
                    const bool verbunden = imKreuz(nx, ny) && (!diagonal || (x % 2) == (y % 2));
                    // A quarter of the way: clear of the other diagonal of the cell.
                    const QPointF weg = hier + (QPointF(kreuzung(nx, ny)) - hier) / 4;
                    QVERIFY2(grau(weg) == verbunden,
                             qPrintable(QStringLiteral("%1,%2 -> %3,%4").arg(x).arg(y).arg(nx).arg(ny)));
                }
            }
        // The corners outside the cross are all green.
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 80; ++x)
                QVERIFY(!grau(QPointF(x, y)) && !grau(QPointF(399 - x, 399 - y)));
    }

    void icons_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QColor>("farbe");
        QTest::newRow("fox") << ":/kolvara/fuchs.png" << QColor(255, 0, 0);
        QTest::newRow("hen") << ":/kolvara/henne.png" << QColor(0, 0, 200);
    }

    void icons()
    {
        QFETCH(QString, datei);
        QFETCH(QColor, farbe);
        const QImage bild = QImage(datei).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(bild.size(), QSize(32, 32));
        QVERIFY(QImage(datei).colorCount() > 0 && QImage(datei).colorCount() <= 256);

        // A mask: every pixel fully transparent or fully opaque.
        int deckend = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const int a = qAlpha(bild.pixel(x, y));
                QVERIFY(a == 0 || a == 255);
                deckend += a == 255;
            }
        QVERIFY(deckend > 32 * 32 * 2 / 3); // the ball fills most of the square
        for (QPoint ecke : {QPoint(0, 0), QPoint(31, 0), QPoint(0, 31), QPoint(31, 31)})
            QCOMPARE(qAlpha(bild.pixel(ecke)), 0);

        QCOMPARE(bild.pixelColor(16, 16), farbe);
        // A white highlight at the upper left, a dark shadow at the lower right.
        auto weiss = [&](int x0, int y0) {
            for (int y = y0; y < y0 + 16; ++y)
                for (int x = x0; x < x0 + 16; ++x)
                    if (bild.pixelColor(x, y) == QColor(Qt::white))
                        return true;
            return false;
        };
        QVERIFY(weiss(0, 0));
        QVERIFY(!weiss(16, 16) && !weiss(0, 16) && !weiss(16, 0));
        const QColor schatten = bild.pixelColor(26, 26);
        QVERIFY(qAlpha(schatten.rgba()) == 255 && qGray(schatten.rgb()) < 100);
        QVERIFY(std::abs(schatten.red() - schatten.blue()) < 60);
    }
};

QTEST_MAIN(PicturesTest)
#include "pictures_test.moc"
