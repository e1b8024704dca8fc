#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRgb>

// Writes animated GIF files from pictures: one palette for the whole animation, each frame
// stored as the rectangle that changed since the one before, LZW-compressed.
namespace GifEncoder {

enum class Palette {
    // 6 × 7 × 6 levels of red, green and blue plus three greys: the same for every input.
    Cube,
    // Median cut over the colours of all frames: fewer visible steps in gradients.
    MedianCut,
};

struct Frame {
    QImage image;
    // How long the frame stays, in milliseconds (GIF keeps hundredths of a second).
    int delayMs = 100;
};

struct Options {
    Palette palette = Palette::MedianCut;
    // 0: loop forever; otherwise the number of plays.
    int loops = 0;
};

// The colours (at most 255; one index is kept for "unchanged") for these frames.
QList<QRgb> buildPalette(const QList<Frame>& frames, Palette palette);

// The GIF file of `frames`, all of the first frame's size (others are cropped or padded); empty
// when there is no frame or the size exceeds 65535 pixels on a side.
QByteArray encode(const QList<Frame>& frames, const Options& options = {});

// The LZW code stream of `indices` (values below 2^minCodeSize) as GIF stores it, without the
// sub-block framing.
QByteArray lzw(const QByteArray& indices, int minCodeSize);

} // namespace GifEncoder
