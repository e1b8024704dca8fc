// Turns a list of pictures into an animated GIF.
//
//   topwork_gif --out animation.gif [--delay 800] [--loops 0] [--width 360]
//               [--palette median|cube] frame1.png[:ms] frame2.png[:ms] ...
//
// Each frame stays for its own ":ms" or for --delay; --width scales every frame to that width.
#include "gifencoder.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <cstdio>

namespace {

// Returns the exit code, so that main can report and leave in one statement.
int fail(const QString& message) {
    std::fprintf(stderr, "topwork_gif: %s\n", qUtf8Printable(message));
    return 2;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Makes an animated GIF of pictures."));
    parser.addHelpOption();
    const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("GIF file to write."),
                                 QStringLiteral("path"));
    const QCommandLineOption delay(QStringLiteral("delay"),
                                   QStringLiteral("Milliseconds per frame without its own."),
                                   QStringLiteral("ms"), QStringLiteral("800"));
    const QCommandLineOption loops(QStringLiteral("loops"),
                                   QStringLiteral("Number of plays; 0 loops forever."),
                                   QStringLiteral("n"), QStringLiteral("0"));
    const QCommandLineOption width(QStringLiteral("width"),
                                   QStringLiteral("Scale every frame to this width."),
                                   QStringLiteral("pixels"));
    const QCommandLineOption palette(QStringLiteral("palette"),
                                     QStringLiteral("median (fitted to the frames) or cube."),
                                     QStringLiteral("kind"), QStringLiteral("median"));
    parser.addOptions({out, delay, loops, width, palette});
    parser.addPositionalArgument(QStringLiteral("frames"), QStringLiteral("picture[:ms] ..."));
    // Prints the help or an option error and exits by itself, so the checks below see only options
    // that were parsed.
    parser.process(app);

    if (!parser.isSet(out))
        return fail(QStringLiteral("--out is required"));
    // Shared by the number checks below; each toInt() sets it anew, so it must be read before the
    // next conversion.
    bool ok = false;
    const int defaultDelay = parser.value(delay).toInt(&ok);
    if (!ok || defaultDelay <= 0)
        return fail(QStringLiteral("--delay is a positive number of milliseconds"));
    GifEncoder::Options options;
    // The upper limit is what the GIF's 16-bit loop field can hold.
    options.loops = parser.value(loops).toInt(&ok);
    if (!ok || options.loops < 0 || options.loops > 65535)
        return fail(QStringLiteral("--loops is 0 to 65535"));
    // The name is checked first because the choice below takes anything but "cube" as median.
    const QString paletteName = parser.value(palette);
    if (paletteName != QLatin1String("median") && paletteName != QLatin1String("cube"))
        return fail(QStringLiteral("--palette is median or cube"));
    options.palette = paletteName == QLatin1String("cube") ? GifEncoder::Palette::Cube
                                                           : GifEncoder::Palette::MedianCut;
    // Zero means that the frames keep their own width.
    int scaleTo = 0;
    if (parser.isSet(width)) {
        scaleTo = parser.value(width).toInt(&ok);
        if (!ok || scaleTo <= 0 || scaleTo > 4096)
            return fail(QStringLiteral("--width is 1 to 4096"));
    }

    QList<GifEncoder::Frame> frames;
    for (const QString& argument : parser.positionalArguments()) {
        QString path = argument;
        int ms = defaultDelay;
        // The last colon is taken, so a path may hold others: "a:b.png:300" is the path "a:b.png"
        // shown for 300 ms. A colon at the very start is not taken as a separator.
        const qsizetype colon = argument.lastIndexOf(QLatin1Char(':'));
        if (colon > 0) {
            const int parsed = argument.mid(colon + 1).toInt(&ok);
            // If the tail is not a positive number, the whole argument stays the path and the
            // default delay applies. "C:/a.png" is therefore read as a path, and "a.png:0" names a
            // file with that full name.
            if (ok && parsed > 0) {
                ms = parsed;
                path = argument.left(colon);
            }
        }
        QImageReader reader(path);
        // One read per argument, so an animated input gives only its first picture.
        QImage image = reader.read();
        if (image.isNull())
            return fail(QStringLiteral("cannot read %1: %2").arg(path, reader.errorString()));
        // The height follows the proportions: 720 × 1280 scaled to 360 becomes 360 × 640. Frames
        // of other proportions get other heights, which the encoder then crops or pads to the
        // first frame's size.
        if (scaleTo > 0 && image.width() != scaleTo)
            image = image.scaledToWidth(scaleTo, Qt::SmoothTransformation);
        frames.append({image, ms});
    }
    // An empty list is told apart here, so that an empty result from the encoder can only mean a
    // picture it refuses, such as one more than 65535 pixels high.
    if (frames.isEmpty())
        return fail(QStringLiteral("no frames given"));

    const QByteArray gif = GifEncoder::encode(frames, options);
    if (gif.isEmpty())
        return fail(QStringLiteral("the frames could not be encoded"));
    QFile file(parser.value(out));
    // The output is opened only after encoding succeeded, so bad arguments or unreadable pictures
    // leave an existing file alone. Opening for writing alone empties it, and a short write counts
    // as a failure.
    if (!file.open(QIODevice::WriteOnly) || file.write(gif) != gif.size())
        return fail(QStringLiteral("cannot write %1").arg(parser.value(out)));
    std::printf("%s: %d frames, %lld bytes\n", qUtf8Printable(parser.value(out)),
                int(frames.size()), static_cast<long long>(gif.size()));
    return 0;
}
