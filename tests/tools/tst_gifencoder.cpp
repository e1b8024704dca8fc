// The GIF writer of the developer tools, read back by the toolkit's own GIF reader: every pixel
// of every frame, the frame times, and a code table that fills up and starts over.
#include "gifencoder.h"

#include <QBuffer>
#include <QImageReader>
#include <QRandomGenerator>
#include <QTest>

namespace {

// Colours the cube palette holds exactly, so that read-back pixels must match bit for bit.
QRgb cubeColor(int i) {
    // The index splits like a mixed-radix number, red fastest, with the same integer divisions as
    // the encoder's cube palette. For i = 100 this gives r = 4, g = 2, b = 2, so the colour is
    // (204, 85, 102). Indices 0 to 251 give 252 different colours.
    const int r = i % 6, g = (i / 6) % 7, b = (i / 42) % 6;
    return qRgb(r * 255 / 5, g * 255 / 6, b * 255 / 5);
}

QImage pattern(QSize size, int seed, bool noisy) {
    QImage image(size, QImage::Format_RGB32);
    // The generator is seeded from the argument, so a noisy picture is the same in each run and
    // differs between seeds.
    QRandomGenerator random(quint32(seed) + 1);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(
                x, y, cubeColor(noisy ? int(random.bounded(252)) : (x / 7 + y / 5 + seed) % 252));
    return image;
}

QList<QImage> readBack(const QByteArray& gif, QList<int>* delays) {
    QBuffer buffer;
    buffer.setData(gif);
    QImageReader reader(&buffer, "gif");
    QList<QImage> frames;
    for (;;) {
        // A null image is how the loop notices the end, so a decoding error also ends it and shows
        // up as a missing frame in the caller's count.
        QImage frame = reader.read();
        if (frame.isNull())
            break;
        frames.append(frame.convertToFormat(QImage::Format_RGB32));
        // Asked right after the read, so that delays and frames share their indices.
        delays->append(reader.nextImageDelay());
    }
    return frames;
}

} // namespace

class TestGifEncoder : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void framesReadBackExactly_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("noisy");
        QTest::newRow("small") << QSize(13, 7) << false;
        // Here the changed corner is the whole picture.
        QTest::newRow("one pixel") << QSize(1, 1) << false;
        // Random pixels fill the 4096-entry code table many times over.
        QTest::newRow("noise fills the code table") << QSize(300, 200) << true;
        QTest::newRow("stripes") << QSize(360, 120) << false;
    }
    void framesReadBackExactly() {
        QFETCH(QSize, size);
        QFETCH(bool, noisy);
        QList<GifEncoder::Frame> frames;
        frames.append({pattern(size, 0, noisy), 500});
        // Only a corner changes: stored as a small rectangle over the frame before.
        QImage second = frames.first().image;
        // The limits keep the corner inside pictures smaller than 4 × 3.
        for (int y = 0; y < std::min(3, size.height()); ++y)
            for (int x = 0; x < std::min(4, size.width()); ++x)
                second.setPixel(x, y, cubeColor(251));
        frames.append({second, 1200});
        // Nothing differs here, yet the encoder must still emit a frame, or 300 would be missing
        // from the delays.
        frames.append({second, 300}); // unchanged
        // All four delays are multiples of 10 ms and at least 20 ms, so neither the rounding nor
        // the lower limit of the encoder alters them.
        frames.append({pattern(size, 5, noisy), 80});

        GifEncoder::Options options;
        options.palette = GifEncoder::Palette::Cube;
        const QByteArray gif = GifEncoder::encode(frames, options);
        QVERIFY(gif.startsWith("GIF89a"));
        QVERIFY(gif.endsWith('\x3B'));

        QList<int> delays;
        const QList<QImage> back = readBack(gif, &delays);
        // Checked before the loop because a failed comparison leaves the test, which keeps back[i]
        // in range.
        QCOMPARE(back.size(), frames.size());
        for (qsizetype i = 0; i < frames.size(); ++i) {
            QCOMPARE(back[i].size(), size);
            QCOMPARE(back[i], frames[i].image.convertToFormat(QImage::Format_RGB32));
        }
        QCOMPARE(delays, (QList<int>{500, 1200, 300, 80}));
    }

    void medianCutFitsFewColoursExactly() {
        QImage image(40, 30, QImage::Format_RGB32);
        // Five colours are far below the 255 boxes allowed, so each ends in a box of its own whose
        // average is the colour itself.
        const QList<QRgb> colors{qRgb(250, 250, 250), qRgb(33, 150, 243), qRgb(20, 20, 20),
                                 qRgb(244, 67, 54), qRgb(76, 175, 80)};
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x)
                image.setPixel(x, y, colors[(x * 7 + y * 3) % colors.size()]);
        const QList<GifEncoder::Frame> frames{{image, 100}};
        QCOMPARE(GifEncoder::buildPalette(frames, GifEncoder::Palette::MedianCut).size(),
                 colors.size());
        QList<int> delays;
        const QList<QImage> back = readBack(GifEncoder::encode(frames), &delays);
        QCOMPARE(back.size(), 1);
        QCOMPARE(back.first(), image);
    }

    void nothingToEncode() {
        QVERIFY(GifEncoder::encode({}).isEmpty());
        // The first frame sets the size, so a null one leaves nothing to write.
        QVERIFY(GifEncoder::encode({{QImage(), 100}}).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestGifEncoder)
#include "tst_gifencoder.moc"
