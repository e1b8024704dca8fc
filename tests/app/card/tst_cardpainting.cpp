// The painted pieces of a step cell: the frame with its rounded inner corners and ring, the cover
// with its circular hole, and the stops of the sweeping gradient.
#include "card/celltext.h"
#include "card/dayshape.h"
#include "card/gradientsweep.h"
#include "card/stepcover.h"
#include "components/animationmath.h"
#include "shell/bundledfonts.h"

#include <QImage>
#include <QPainter>
#include <QTest>

namespace {
// Shared by the geometry tests: 60 x 50 logical pixels at the origin, so its centre is (30, 25),
// the point several rows probe. framePiecesMatchThePath fetches a QRect of the same name that
// hides this one.
const QRectF cell(0, 0, 60, 50);
const QColor background(0xFA, 0xFA, 0xFA);
// Opaque, and with a lightness of 80 it stays well under the 200 that the cover test counts as
// white. It also has to differ from background, or the image test could not tell ring from band.
const QColor grey(0x50, 0x50, 0x50);
} // namespace

// Qt Test runs the private slots as tests; a slot whose name ends in _data fills the table for the
// slot of the same name without it, which then runs once per row.
class TestCardPainting : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the tests. The text rows ask for Roboto and Material Icons by family name,
    // and Qt would quietly substitute another font for a family that is not registered.
    void initTestCase() { BundledFonts::registerAll(); }

    // A cell's texts are drawn from laid-out copies, pixel for pixel where drawText puts them,
    // in each font, size and place; a copy of one font is never drawn for another.
    void cellTextLandsWhereDrawTextDoes_data() {
        // The columns are fetched by name, but the values of a row are matched to them by
        // position, so a new column needs a value at the same place in the rows below.
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<QString>("text");
        const int top = Qt::AlignHCenter | Qt::AlignTop;
        QTest::newRow("letter") << "Roboto" << 26 << true << QRectF(0, 7.25, 65, 30.5) << top
                                << "W";
        // Same text, family, weight and rectangle as the row before, at 18 instead of 26 pixels: a
        // copy looked up without regard to size would draw the 26 pixel letter here.
        QTest::newRow("same letter, other size")
            << "Roboto" << 18 << true << QRectF(0, 7.25, 65, 30.5) << top << "W";
        // The rectangle starts on half a pixel across and three quarters down, so the copy has to
        // land on the same fraction of a pixel as drawText, not on a rounded position.
        QTest::newRow("date, odd width")
            << "Roboto" << 11 << false << QRectF(0.5, 38.75, 66, 13) << top << "31.12";
        QTest::newRow("Cyrillic") << "Roboto" << 26 << true << QRectF(0, 3, 46, 30) << top << "Ж";
        // The icon font turns the name touch_app into a single glyph by a ligature. The alignment
        // is cast because the column holds int and Qt Test insists on the exact type.
        QTest::newRow("hand, centred")
            << "Material Icons" << 28 << false << QRectF(18.5, 6.5, 28, 28) << int(Qt::AlignCenter)
            << "touch_app";
    }
    void cellTextLandsWhereDrawTextDoes() {
        QFETCH(QString, family);
        QFETCH(int, pixelSize);
        QFETCH(bool, bold);
        QFETCH(QRectF, rect);
        QFETCH(int, alignment);
        QFETCH(QString, text);
        QFont font(family);
        font.setPixelSize(pixelSize);
        font.setBold(bold);
        // Both pictures come from the same image setup, hints, pen and font, so a difference
        // between them can come from the text call alone.
        const auto paint = [&](bool cached) {
            QImage image(70, 60, QImage::Format_ARGB32_Premultiplied);
            image.fill(grey);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::TextAntialiasing);
            painter.setPen(Qt::white);
            painter.setFont(font);
            // Twice, as a cell painted again draws its copy a second time.
            for (int i = 0; i < 2; ++i) {
                // The plain branch draws twice as well: antialiased edges blended over themselves
                // come out stronger than after one pass, so one draw against two would never
                // compare equal.
                if (cached)
                    CellText::draw(painter, rect, Qt::Alignment(alignment), text);
                else
                    painter.drawText(rect, alignment, text);
            }
            return image;
        };
        const QImage expected = paint(false);
        // Guards the comparison below: if drawText left no mark, two empty pictures would match
        // and the test would prove nothing.
        QImage blank(expected.size(), expected.format());
        blank.fill(grey);
        QVERIFY(expected != blank);
        QCOMPARE(paint(true), expected);
    }

    void frame_data() {
        QTest::addColumn<qreal>("width");
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<bool>("inBand");
        // Read for rows of the marked width alone; in the 1.0 rows the value is a filler that no
        // check looks at.
        QTest::addColumn<bool>("inRing");
        // The square corner is background: the content's corners are rounded.
        QTest::newRow("corner") << 1.0 << QPointF(0.5, 0.5) << true << false;
        // The point is 1.8 from both sides, beyond a band 1 wide, so it belongs to the band just
        // because the inner corner is rounded.
        QTest::newRow("inside the rounding") << 1.0 << QPointF(1.8, 1.8) << true << false;
        QTest::newRow("edge") << 1.0 << QPointF(30, 0.5) << true << false;
        QTest::newRow("just inside the edge") << 1.0 << QPointF(30, 1.5) << false << false;
        QTest::newRow("centre") << 1.0 << QPointF(30, 25) << false << false;
        // A marked cell: the band is 3 wide and a ring fills it but for the outer corners.
        QTest::newRow("marked corner") << 3.0 << QPointF(0.5, 0.5) << true << false;
        // Still inside, 2.5 from the top with a band of 3; the row "marked inside" moves one pixel
        // down to 3.5 and is out of both shapes.
        QTest::newRow("marked edge") << 3.0 << QPointF(30, 2.5) << true << true;
        // At 3.3 from both sides the point is past the straight edges of the band; a square inner
        // corner would leave it out.
        QTest::newRow("marked inner corner") << 3.0 << QPointF(3.3, 3.3) << true << true;
        QTest::newRow("marked inside") << 3.0 << QPointF(30, 3.5) << false << false;
    }
    void frame() {
        QFETCH(qreal, width);
        QFETCH(QPointF, point);
        QFETCH(bool, inBand);
        QFETCH(bool, inRing);
        QCOMPARE(DayShape::band(cell, width).contains(point), inBand);
        // Only a marked cell paints its ring.
        if (width == DayShape::markedBorderWidth)
            QCOMPARE(DayShape::ring(cell, width).contains(point), inRing);
    }

    // Where a cell stands on whole pixels the band is drawn as rectangles and corner pieces; the
    // pixels are exactly those of its path. A painter that is not on whole pixels fills the
    // path itself.
    void framePiecesMatchThePath_data() {
        QTest::addColumn<QRect>("cell");
        QTest::addColumn<qreal>("width");
        QTest::addColumn<QColor>("color");
        // An odd width of 65 here and an even one of 66 in the next row, so the middle of the cell
        // falls once on a half pixel and once on a whole one.
        QTest::newRow("roomy cell") << QRect(3, 2, 65, 58) << 1.0 << background;
        QTest::newRow("one pixel wider") << QRect(0, 0, 66, 58) << 1.0 << background;
        QTest::newRow("dense cell, dark") << QRect(5, 7, 46, 40) << 1.0 << QColor(0x30, 0x30, 0x30);
        QTest::newRow("marked") << QRect(1, 1, 65, 58) << 3.0 << background;
        QTest::newRow("smallest") << QRect(0, 0, 12, 12) << 1.0 << background;
    }
    void framePiecesMatchThePath() {
        QFETCH(QRect, cell);
        QFETCH(qreal, width);
        QFETCH(QColor, color);
        const auto painted = [&](bool pieces) {
            // Larger than the cells of the table, which end by x 68 and y 60, so paint that strays
            // past the right or bottom edge shows in the comparison.
            QImage image(80, 70, QImage::Format_ARGB32_Premultiplied);
            // A blue that no row paints with, so a pixel left out and a pixel painted too many
            // both show up.
            image.fill(QColor(0x20, 0x90, 0xE0));
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            if (pieces) {
                // With nullopt as the last argument the result has to equal the band alone, in the
                // row 3 wide too.
                DayShape::paint(painter, cell, color, width, std::nullopt);
            } else {
                painter.setPen(Qt::NoPen);
                painter.fillPath(DayShape::band(cell, width), color);
            }
            return image;
        };
        {
            // One pixel is enough, as nothing is drawn: the painter is there to be asked about its
            // transform.
            QImage probe(1, 1, QImage::Format_ARGB32_Premultiplied);
            QPainter painter(&probe);
            // Makes sure the row really takes the route by pieces; otherwise the comparison below
            // would set the path against itself.
            QVERIFY(DayShape::paintsBandByPieces(painter, cell, width));
            // Half a pixel sideways takes the cell's edges off the pixel grid, which has to switch
            // the pieces off.
            painter.translate(0.5, 0);
            QVERIFY(!DayShape::paintsBandByPieces(painter, cell, width));
        }
        QCOMPARE(painted(true), painted(false));
    }

    void frameImageIsPaintedAtTheRequestedSize() {
        DayShape::ImageProvider provider;
        QSize size;
        // Twice the device pixels of a 60 x 50 cell, marked.
        const QString id = DayShape::source(3, background, grey, 2)
                               .section(QLatin1Char('/'), 3); // after "image://<provider>/"
        // The provider is called without a QML engine, so it gets the id as an engine would pass
        // it, with the scheme and provider name cut off. The size asked for is 60 x 50 times the
        // scale of 2.
        const QImage image = provider.requestImage(id, &size, QSize(120, 100));
        QCOMPARE(size, QSize(120, 100));
        // The outer corner keeps the band's colour because the ring is rounded and does not reach
        // it.
        QCOMPARE(image.pixelColor(0, 0), background);
        QCOMPARE(image.pixelColor(60, 2), grey); // the ring, one logical pixel from the top
        // The middle has to stay fully transparent, so that what lies beneath the frame shows
        // through.
        QCOMPARE(image.pixelColor(60, 50).alpha(), 0);
    }

    void revealClip_data() {
        // How far the hole has opened: at 0 the cover is whole, at 1 nothing of it is left.
        QTest::addColumn<qreal>("fraction");
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<bool>("covered");
        QTest::newRow("whole cover, centre") << 0.0 << QPointF(30, 25) << true;
        QTest::newRow("small hole, centre") << 0.2 << QPointF(30, 25) << false;
        QTest::newRow("small hole, edge") << 0.2 << QPointF(55, 25) << true;
        QTest::newRow("half, corner") << 0.5 << QPointF(1, 1) << true;
        // The point is about 38.77 from the centre and half the diagonal is about 39.05. A circle
        // of 0.99 times that, 38.66, just misses it, so the last sliver in the corner is still
        // covered.
        QTest::newRow("nearly gone, corner") << 0.99 << QPointF(0.2, 0.2) << true;
        QTest::newRow("gone, corner") << 1.0 << QPointF(0.5, 0.5) << false;
    }
    void revealClip() {
        QFETCH(qreal, fraction);
        QFETCH(QPointF, point);
        QFETCH(bool, covered);
        // The path describes what is still covered, not the hole, so a point in the hole is
        // outside it.
        QCOMPARE(CircularRevealClipper::path(cell.size(), fraction).contains(point), covered);
    }

    void coverPaintsItsClosedLookOnlyOutsideTheHole() {
        RevealCoverLook cover;
        cover.color = grey;
        cover.dateText = QStringLiteral("15.03");
        cover.dateSize = 10;
        cover.iconSize = 28;
        // Changes the shared cover's fraction and nothing else, so the closed and the open picture
        // differ by the hole alone.
        const auto paintAt = [&](qreal fraction) {
            cover.fraction = fraction;
            QImage image(cell.size().toSize(), QImage::Format_ARGB32_Premultiplied);
            // A new QImage holds undefined pixels. Clearing it to transparent lets alpha 0 mean
            // that nothing was painted there.
            image.fill(Qt::transparent);
            QPainter painter(&image);
            paintRevealCover(&painter, cell.size(), cover);
            return image;
        };
        // Counts light pixels: the grey fill has lightness 80 and a cleared pixel reads as black,
        // so neither is counted.
        const auto whitePixels = [](const QImage& image) {
            int count = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    count += image.pixelColor(x, y).lightness() > 200 ? 1 : 0;
            return count;
        };
        const QImage closed = paintAt(0);
        QCOMPARE(closed.pixelColor(2, 2), grey);
        QVERIFY(whitePixels(closed) > 0); // the date
        const QImage open = paintAt(1);
        QCOMPARE(open.pixelColor(2, 2).alpha(), 0);
        // The texts have to go with the fill; a date drawn outside the clip would still be counted
        // here.
        QCOMPARE(whitePixels(open), 0);
    }

    void sweepStopsFollowTheAnimatedGradientRule() {
        // Owns the plain objects that act as stops. It is declared before the sweeps, so it
        // outlives them and the pointers they hold stay valid.
        QObject owner;
        QList<QObject*> stops;
        for (int i = 0; i < GradientSweep::maxStops; ++i)
            stops.append(new QObject(&owner));
        for (int n = 3; n <= GradientSweep::maxStops; ++n) {
            GradientSweep sweep;
            sweep.setStops(stops);
            sweep.setCount(n);
            sweep.setAnimated(true);
            // Takes 41 values of t from 0 to 1, both ends included, in steps of 0.025.
            for (int i = 0; i <= 40; ++i) {
                const qreal t = i / 40.0;
                sweep.setT(t);
                const QList<qreal> expected = AnimationMath::gradientStops(n, t);
                // Adding 1 to both sides keeps qFuzzyCompare usable: its tolerance is relative, so
                // near 0 it would reject differences that do not matter. Stops from n on are not
                // compared here.
                for (int k = 0; k < n; ++k)
                    QVERIFY2(qFuzzyCompare(1 + stops[k]->property("position").toDouble(),
                                           1 + expected[k]),
                             qPrintable(QStringLiteral("n %1 t %2 stop %3").arg(n).arg(t).arg(k)));
            }
        }
    }

    // The stops take the colours in order and the last one beyond them, none at all
    // transparent; the number of colours is the number of stops that count.
    void sweepColoursTheStops_data() {
        QTest::addColumn<QList<QColor>>("colors");
        // The check indexes this list up to maxStops, so a larger maxStops needs longer lists in
        // the rows.
        QTest::addColumn<QList<QColor>>("expected");
        const QColor red(Qt::red), green(Qt::green), blue(Qt::blue), none(Qt::transparent);
        QTest::newRow("none") << QList<QColor>{} << QList<QColor>(6, none);
        QTest::newRow("two") << QList<QColor>{red, blue}
                             << QList<QColor>{red, blue, blue, blue, blue, blue};
        QTest::newRow("three") << QList<QColor>{red, green, blue}
                               << QList<QColor>{red, green, blue, blue, blue, blue};
        const QList<QColor> six{red, green, blue, green, red, blue};
        QTest::newRow("six") << six << six;
    }
    void sweepColoursTheStops() {
        QFETCH(QList<QColor>, colors);
        QFETCH(QList<QColor>, expected);
        QObject owner;
        QList<QObject*> stops;
        for (int i = 0; i < GradientSweep::maxStops; ++i)
            stops.append(new QObject(&owner));
        GradientSweep sweep;
        // Colours given before the stops reach them all the same.
        sweep.setColors({Qt::yellow});
        sweep.setStops(stops);
        // Replaces the yellow given earlier; in the row without colours it has to wipe it, leaving
        // the stops transparent.
        sweep.setColors(colors);
        // There is no call of setCount here: the colours set the count by themselves.
        QCOMPARE(sweep.count(), colors.size());
        for (int i = 0; i < GradientSweep::maxStops; ++i)
            QCOMPARE(stops[i]->property("color").value<QColor>(), expected[i]);
        // Still: the colours' stops evenly spaced.
        if (colors.size() >= 2)
            QCOMPARE(stops[colors.size() - 1]->property("position").toDouble(), 1.0);
    }

    void sweepPlacesTheStopObjects() {
        QList<QObject*> stops;
        QObject owner;
        for (int i = 0; i < GradientSweep::maxStops; ++i) {
            auto* stop = new QObject(&owner);
            // A value outside 0 to 1, so a stop the sweep never placed cannot pass for one it did.
            stop->setProperty("position", -1.0);
            stops.append(stop);
        }
        GradientSweep sweep;
        sweep.setStops(stops);
        sweep.setCount(3);
        // Still: evenly spaced, the unused stops parked at the end.
        QCOMPARE(stops[1]->property("position").toDouble(), 0.5);
        QCOMPARE(stops[4]->property("position").toDouble(), 1.0);
        sweep.setAnimated(true);
        sweep.setT(0.25);
        // At t 0.25 the middle stop of three has moved from 0.5 to 0.25, while the last one stays
        // at 1.
        QCOMPARE(stops[1]->property("position").toDouble(), 0.25);
        QCOMPARE(stops[2]->property("position").toDouble(), 1.0);
    }
};

// Starts a GUI application before the tests, which fonts and text painting need.
QTEST_MAIN(TestCardPainting)
#include "tst_cardpainting.moc"
