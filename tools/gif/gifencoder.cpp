/*
 * Builds a whole animated GIF in memory from a list of pictures. encode() first fixes one palette
 * for all frames, then turns each frame's pixels into palette indices through a caching
 * nearest-colour search. It compares these with the indices of the frame before, cuts out the
 * changed rectangle, and sends it through the LZW coder and the sub-block framing. The palette
 * must be complete before the first pixel is mapped, and the indices of the last frame are the
 * state carried from one frame to the next.
 */
#include "gifencoder.h"

#include <QHash>
#include <algorithm>
#include <array>

namespace GifEncoder {

namespace {

// Both palettes stop at 255 colours, so no pixel is mapped to this index and it is free to mean
// "unchanged".
constexpr int transparentIndex = 255;

// Packs variable-width codes, lowest bit first.
class BitWriter {
public:
    // The code must fit in its width. At most 7 bits wait between calls, so a 12-bit code needs 19
    // bits of the buffer. Writing 256 in 9 bits to an empty writer emits 0x00 and keeps one set
    // bit; writing 5 in 9 bits then emits 0x0B.
    void write(int code, int width) {
        m_buffer |= static_cast<quint32>(code) << m_bits;
        m_bits += width;
        while (m_bits >= 8) {
            m_out.append(static_cast<char>(m_buffer & 0xFF));
            m_buffer >>= 8;
            m_bits -= 8;
        }
    }
    QByteArray finish() {
        // The last partial byte goes out with its unused high bits zero.
        if (m_bits > 0)
            m_out.append(static_cast<char>(m_buffer & 0xFF));
        m_buffer = 0;
        m_bits = 0;
        return m_out;
    }

private:
    QByteArray m_out;
    quint32 m_buffer = 0;
    int m_bits = 0;
};

// Red is the outermost loop, so a cube colour has the index r * 42 + g * 6 + b, from 0 to 251.
QList<QRgb> cubePalette() {
    QList<QRgb> colors;
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 7; ++g)
            for (int b = 0; b < 6; ++b)
                colors.append(qRgb(r * 255 / 5, g * 255 / 6, b * 255 / 5));
    // The red and green levels coincide only at 0 and 255, so the cube itself holds no grey
    // between black and white. These three bring the total to 255.
    for (int grey : {64, 128, 192})
        colors.append(qRgb(grey, grey, grey));
    return colors;
}

// The two lists run in parallel: counts[i] belongs to colors[i], so they must be reordered and
// split together.
struct Box {
    QList<QRgb> colors; // distinct colours
    QList<int> counts;  // how often each occurs
    int widestChannel() const {
        int lo[3] = {255, 255, 255}, hi[3] = {0, 0, 0};
        for (QRgb c : colors) {
            const int v[3] = {qRed(c), qGreen(c), qBlue(c)};
            for (int i = 0; i < 3; ++i) {
                lo[i] = std::min(lo[i], v[i]);
                hi[i] = std::max(hi[i], v[i]);
            }
        }
        // A tie goes to the earlier channel. The result is -1 when no channel varies, which also
        // covers an empty box.
        int best = 0;
        for (int i = 1; i < 3; ++i)
            if (hi[i] - lo[i] > hi[best] - lo[best])
                best = i;
        return hi[best] > lo[best] ? best : -1;
    }
    qint64 weight() const {
        qint64 sum = 0;
        for (int n : counts)
            sum += n;
        return sum;
    }
};

// Uses the numbering of widestChannel(): 0 red, 1 green, otherwise blue.
int channel(QRgb c, int which) {
    return which == 0 ? qRed(c) : which == 1 ? qGreen(c) : qBlue(c);
}

QList<QRgb> medianCut(const QList<Frame>& frames, int maxColors) {
    QHash<QRgb, int> histogram;
    for (const Frame& frame : frames) {
        const QImage image = frame.image.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            // The top byte is forced to opaque so that one colour has one key whatever that byte
            // held; Mapper does the same.
            for (int x = 0; x < image.width(); ++x)
                ++histogram[line[x] | 0xFF000000u];
        }
    }
    Box all;
    for (auto it = histogram.cbegin(); it != histogram.cend(); ++it) {
        all.colors.append(it.key());
        all.counts.append(it.value());
    }
    QList<Box> boxes{all};
    // Stops early when each box is down to one colour, in which case the palette is exact.
    while (boxes.size() < maxColors) {
        // Split the heaviest box that can still be split, at its weighted median.
        int pick = -1;
        for (int i = 0; i < boxes.size(); ++i)
            if (boxes[i].colors.size() > 1 && boxes[i].widestChannel() >= 0 &&
                (pick < 0 || boxes[i].weight() > boxes[pick].weight()))
                pick = i;
        if (pick < 0)
            break;
        Box box = boxes.takeAt(pick);
        const int axis = box.widestChannel();
        QList<int> order(box.colors.size());
        for (int i = 0; i < order.size(); ++i)
            order[i] = i;
        // Sorts positions instead of colours, so that the counts can follow in the same order.
        std::sort(order.begin(), order.end(), [&](int a, int b) {
            return channel(box.colors[a], axis) < channel(box.colors[b], axis);
        });
        const qint64 half = box.weight() / 2;
        qint64 running = 0;
        int split = 1;
        // Stopping before the last entry keeps both halves non-empty. Counts 5, 1, 1, 1 have half
        // = 4 and split after the first colour; counts 1, 1, 1, 5 never reach 4 inside the loop
        // and split after the third.
        for (int i = 0; i < order.size() - 1; ++i) {
            running += box.counts[order[i]];
            split = i + 1;
            if (running >= half)
                break;
        }
        Box low, high;
        for (int i = 0; i < order.size(); ++i) {
            Box& target = i < split ? low : high;
            target.colors.append(box.colors[order[i]]);
            target.counts.append(box.counts[order[i]]);
        }
        boxes.append(low);
        boxes.append(high);
    }
    QList<QRgb> palette;
    for (const Box& box : boxes) {
        qint64 r = 0, g = 0, b = 0, n = 0;
        for (int i = 0; i < box.colors.size(); ++i) {
            // Each colour weighs as often as it occurs: red 10 three times and red 20 once give 50
            // / 4 = 12. The 64-bit sums leave room for many large frames.
            r += qint64(qRed(box.colors[i])) * box.counts[i];
            g += qint64(qGreen(box.colors[i])) * box.counts[i];
            b += qint64(qBlue(box.colors[i])) * box.counts[i];
            n += box.counts[i];
        }
        // Without any pixels the single box is empty, and this avoids dividing by zero.
        if (n > 0)
            palette.append(qRgb(int(r / n), int(g / n), int(b / n)));
    }
    return palette;
}

// Nearest palette entry by squared distance, remembered per colour.
class Mapper {
public:
    // Keeps its own list, so colours appended to the caller's palette later are not candidates.
    explicit Mapper(const QList<QRgb>& palette)
        : m_palette(palette) {}
    int index(QRgb color) {
        color |= 0xFF000000u;
        const auto found = m_cache.constFind(color);
        if (found != m_cache.constEnd())
            return *found;
        int best = 0;
        int bestDistance = INT_MAX;
        for (int i = 0; i < m_palette.size(); ++i) {
            const int dr = qRed(color) - qRed(m_palette[i]);
            const int dg = qGreen(color) - qGreen(m_palette[i]);
            const int db = qBlue(color) - qBlue(m_palette[i]);
            // Green differences weigh most and blue least. The largest possible value, 9 * 255 *
            // 255, fits an int, and on a tie the lower index stays.
            const int distance = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
            if (distance < bestDistance) {
                bestDistance = distance;
                best = i;
            }
        }
        m_cache.insert(color, best);
        return best;
    }

private:
    QList<QRgb> m_palette;
    QHash<QRgb, int> m_cache;
};

// GIF stores numbers low byte first: 300 becomes 0x2C 0x01.
void put16(QByteArray& out, int value) {
    out.append(static_cast<char>(value & 0xFF));
    out.append(static_cast<char>((value >> 8) & 0xFF));
}

// Each block starts with its length, which one byte limits to 255, and a zero length ends the
// chain. 600 bytes become blocks of 255, 255 and 90.
void putSubBlocks(QByteArray& out, const QByteArray& data) {
    for (qsizetype at = 0; at < data.size(); at += 255) {
        const qsizetype n = std::min<qsizetype>(255, data.size() - at);
        out.append(static_cast<char>(n));
        out.append(data.constData() + at, n);
    }
    out.append('\0');
}

} // namespace

QByteArray lzw(const QByteArray& indices, int minCodeSize) {
    // With minCodeSize 8, codes 0 to 255 are the indices themselves, 256 clears, 257 ends, and new
    // entries start at 258 with 9-bit codes.
    const int clear = 1 << minCodeSize;
    const int end = clear + 1;
    BitWriter bits;
    // Dictionary of (prefix code, next index) → code.
    QHash<quint32, int> table;
    int next = end + 1;
    int width = minCodeSize + 1;
    bits.write(clear, width);
    if (indices.isEmpty()) {
        bits.write(end, width);
        return bits.finish();
    }
    // The prefix is the code of the longest match so far, not yet written. Indices 1, 1, 1 write
    // 1, store (1, 1) as 258, match it, and finish with 258.
    int prefix = static_cast<unsigned char>(indices.at(0));
    for (qsizetype i = 1; i < indices.size(); ++i) {
        const int k = static_cast<unsigned char>(indices.at(i));
        // The index takes the low 8 bits and the prefix, below 4096, the bits above, so no two
        // pairs share a key.
        const quint32 key = (static_cast<quint32>(prefix) << 8) | static_cast<quint32>(k);
        const auto found = table.constFind(key);
        if (found != table.constEnd()) {
            prefix = *found;
            continue;
        }
        bits.write(prefix, width);
        if (next < 4096) {
            table.insert(key, next);
            // The decoder widens its codes once the next code no longer fits.
            if (next == (1 << width) && width < 12)
                ++width;
            // The width test above sees the code just stored, so 9 bits become 10 at entry 512,
            // not 511: the decoder learns each entry one code later than it is stored here.
            ++next;
        }
        if (next >= 4096) {
            // A full table starts over, which keeps the codes fitting changing pictures.
            bits.write(clear, width);
            // The clear code had to go out in the old width; only then may table, numbering and
            // width start over together.
            table.clear();
            next = end + 1;
            width = minCodeSize + 1;
        }
        // The index that broke the match is not written yet and starts the next one, also after a
        // clear.
        prefix = k;
    }
    bits.write(prefix, width);
    bits.write(end, width);
    return bits.finish();
}

QList<QRgb> buildPalette(const QList<Frame>& frames, Palette palette) {
    return palette == Palette::Cube ? cubePalette() : medianCut(frames, transparentIndex);
}

QByteArray encode(const QList<Frame>& frames, const Options& options) {
    if (frames.isEmpty() || frames.first().image.isNull())
        return {};
    const QSize size = frames.first().image.size();
    if (size.width() > 65535 || size.height() > 65535)
        return {};

    QList<QRgb> palette = buildPalette(frames, options.palette);
    // Made before the padding below, so the filler blacks are never chosen and index 255 stays
    // unused. The padding is needed because the header announces 256 entries.
    Mapper mapper(palette);
    while (palette.size() < 256)
        palette.append(qRgb(0, 0, 0));

    QByteArray out("GIF89a");
    put16(out, size.width());
    put16(out, size.height());
    out.append(static_cast<char>(0xF7)); // global table of 256 colours, 8 bits per channel
    out.append('\0');                    // background index
    out.append('\0');                    // square pixels
    for (QRgb c : palette) {
        out.append(static_cast<char>(qRed(c)));
        out.append(static_cast<char>(qGreen(c)));
        out.append(static_cast<char>(qBlue(c)));
    }
    // Looping: the application extension every viewer knows.
    out.append("\x21\xFF\x0BNETSCAPE2.0\x03\x01", 16);
    put16(out, std::clamp(options.loops, 0, 65535));
    out.append('\0');

    // Indices of the picture as shown so far; each frame stores only what differs from it.
    QByteArray shown;
    for (qsizetype f = 0; f < frames.size(); ++f) {
        QImage image = frames[f].image.convertToFormat(QImage::Format_RGB32);
        // Cropping and padding happen at the right and bottom. Added pixels are zero, which the
        // mapper takes as black.
        if (image.size() != size)
            image = image.copy(0, 0, size.width(), size.height());
        QByteArray indices(qsizetype(size.width()) * size.height(), '\0');
        for (int y = 0; y < size.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < size.width(); ++x)
                indices[qsizetype(y) * size.width() + x] = static_cast<char>(mapper.index(line[x]));
        }

        // The first frame has nothing to be compared with and is stored whole.
        QRect changed(QPoint(0, 0), size);
        if (!shown.isEmpty()) {
            // The bounds start inside out, so the first difference sets all four. Differences at
            // (2, 1) and (4, 3) give a 3 × 3 rectangle, and a right edge still at -1 means there
            // were none.
            int left = size.width(), top = size.height(), right = -1, bottom = -1;
            for (int y = 0; y < size.height(); ++y)
                for (int x = 0; x < size.width(); ++x) {
                    const qsizetype i = qsizetype(y) * size.width() + x;
                    if (indices[i] != shown[i]) {
                        left = std::min(left, x);
                        right = std::max(right, x);
                        top = std::min(top, y);
                        bottom = std::max(bottom, y);
                    }
                }
            // An unchanged frame still keeps its time on screen: one pixel, left as it was.
            changed =
                right < 0 ? QRect(0, 0, 1, 1) : QRect(QPoint(left, top), QPoint(right, bottom));
        }

        QByteArray part;
        part.reserve(qsizetype(changed.width()) * changed.height());
        for (int y = changed.top(); y <= changed.bottom(); ++y)
            for (int x = changed.left(); x <= changed.right(); ++x) {
                const qsizetype i = qsizetype(y) * size.width() + x;
                // Unchanged pixels inside the rectangle become one repeated index, which LZW packs
                // into long matches.
                part.append(!shown.isEmpty() && indices[i] == shown[i]
                                ? static_cast<char>(transparentIndex)
                                : indices[i]);
            }
        // Replaced only after the comparison above, and with the full indices instead of the part,
        // so the transparent index never enters it.
        shown = indices;

        // Graphic control: keep the frame under the next one, index 255 shows through.
        const int delay = std::clamp((frames[f].delayMs + 5) / 10, 2, 65535);
        out.append("\x21\xF9\x04", 3);
        // 0x04 leaves the frame in place, which the transparent pixels of the next one rely on.
        // 0x01 turns transparency on, from the second frame.
        out.append(static_cast<char>(0x04 | (f > 0 ? 0x01 : 0x00)));
        put16(out, delay);
        out.append(static_cast<char>(transparentIndex));
        out.append('\0');

        out.append('\x2C');
        put16(out, changed.left());
        put16(out, changed.top());
        put16(out, changed.width());
        put16(out, changed.height());
        out.append('\0'); // no local table, not interlaced
        // The minimum code size tells the decoder where its codes start, so it must equal the 8
        // passed to lzw() below.
        out.append('\x08');
        putSubBlocks(out, lzw(part, 8));
    }
    out.append('\x3B');
    return out;
}

} // namespace GifEncoder
