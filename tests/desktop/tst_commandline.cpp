// The command line and the window's place between runs.
#include "desktop/commandline.h"
#include "desktop/windowplacement.h"

#include <QTest>
#include <limits>

using Mode = CommandLineOptions::Mode;
// Test columns are stored and fetched by metatype, so the enum and the optional rectangle are made
// known here before the data functions use them as column types.
Q_DECLARE_METATYPE(CommandLineOptions::Mode)
Q_DECLARE_METATYPE(std::optional<QRect>)

class TestCommandLine : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // In the Invalid rows the habitId column is only filler: parse() compares the id for the other
    // modes alone.
    void parse_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<qint64>("habitId");
        QTest::newRow("nothing") << QStringList{} << Mode::Window << qint64(0);
        QTest::newRow("toolkit options are the toolkit's")
            << QStringList{"-platform", "offscreen"} << Mode::Window << qint64(0);
        QTest::newRow("list") << QStringList{"--list-json"} << Mode::ListJson << qint64(0);
        QTest::newRow("track") << QStringList{"--track", "12"} << Mode::Track << qint64(12);
        QTest::newRow("track=") << QStringList{"--track=-3"} << Mode::Track << qint64(-3);
        QTest::newRow("help") << QStringList{"--help"} << Mode::Help << qint64(0);
        // Help decides the mode even when a valid request came first, yet the id already read is
        // still expected in the result, hence 1 and not 0.
        QTest::newRow("help wins") << QStringList{"--track", "1", "-h"} << Mode::Help << qint64(1);
        QTest::newRow("track without id") << QStringList{"--track"} << Mode::Invalid << qint64(0);
        QTest::newRow("id not a number")
            << QStringList{"--track", "abc"} << Mode::Invalid << qint64(0);
        // This id is above 9223372036854775807, the largest qint64, so it has to be refused and
        // not wrapped or cut to some other habit's id.
        QTest::newRow("id too large")
            << QStringList{"--track", "99999999999999999999"} << Mode::Invalid << qint64(0);
        QTest::newRow("two requests")
            << QStringList{"--list-json", "--track", "1"} << Mode::Invalid << qint64(1);
        QTest::newRow("stranger beside ours")
            << QStringList{"--list-json", "--verbose"} << Mode::Invalid << qint64(0);
        QTest::newRow("track twice")
            << QStringList{"--track", "1", "--track", "2"} << Mode::Invalid << qint64(1);
        QTest::newRow("track twice, the same id")
            << QStringList{"--track=1", "--track", "1"} << Mode::Invalid << qint64(1);
        // Tracking twice is refused in the rows above, but not once help is asked for. The id of
        // the later option, 2, is the one that stays.
        QTest::newRow("help before tracking twice")
            << QStringList{"-h", "--track", "1", "--track=2"} << Mode::Help << qint64(2);
    }
    void parse() {
        QFETCH(QStringList, arguments);
        // parse() takes the whole argument list with the program's name in front. Without it the
        // first real argument would stand in the name's place.
        arguments.prepend(QStringLiteral("topwork"));
        const CommandLineOptions options = CommandLineOptions::parse(arguments);
        QTEST(options.mode, "mode");
        // A refused command line must carry a message for the user; its id has no meaning and is
        // not looked at.
        if (options.mode == Mode::Invalid)
            QVERIFY(!options.error.isEmpty());
        else
            QTEST(options.habitId, "habitId");
    }

    void helpListsEveryOption() {
        const QString help = CommandLineOptions::helpText();
        for (const char* option : {"--list-json", "--track ID", "--help"})
            QVERIFY2(help.contains(QLatin1String(option)), option);
    }

    void placement_data() {
        // Two screens side by side: the first covers x from 0 to 1919, the second x from 1920 to
        // 3199, and they differ in height.
        const QList<QRect> two{QRect(0, 0, 1920, 1040), QRect(1920, 0, 1280, 1024)};
        QTest::addColumn<QRect>("saved");
        QTest::addColumn<QList<QRect>>("screens");
        QTest::addColumn<std::optional<QRect>>("placed");
        QTest::newRow("nothing saved") << QRect() << two << std::optional<QRect>();
        QTest::newRow("on the first screen")
            << QRect(100, 100, 800, 600) << two << std::optional<QRect>(QRect(100, 100, 800, 600));
        QTest::newRow("on the second screen")
            << QRect(2000, 50, 800, 600) << two << std::optional<QRect>(QRect(2000, 50, 800, 600));
        // The window spans x from 1700 to 2499 and ends at y 1399, below both screens. Its top
        // edge lies on them, so the place is kept unchanged.
        QTest::newRow("partly off, title bar reachable")
            << QRect(1700, 500, 800, 900) << two
            << std::optional<QRect>(QRect(1700, 500, 800, 900));
        QTest::newRow("across both screens") << QRect(100, 100, 3000, 900) << two
                                             << std::optional<QRect>(QRect(100, 100, 3000, 900));
        // Both sides are cut to the screen's: 2560 becomes 1366 and 1400 becomes 768.
        QTest::newRow("larger than the screen left")
            << QRect(0, 0, 2560, 1400) << QList<QRect>{QRect(0, 0, 1366, 768)}
            << std::optional<QRect>(QRect(0, 0, 1366, 768));
        // Only the width is cut, to 1366. The position is kept, so the right end may hang 40
        // pixels over the edge.
        QTest::newRow("wider than the screen left")
            << QRect(40, 30, 2000, 600) << QList<QRect>{QRect(0, 0, 1366, 768)}
            << std::optional<QRect>(QRect(40, 30, 1366, 600));
        // Nothing of the window is on the screen that is left, so it keeps its size and is
        // centred: (1920 - 800) / 2 = 560 and (1040 - 600) / 2 = 220.
        QTest::newRow("screen unplugged") << QRect(3500, 100, 800, 600) << QList<QRect>{two.first()}
                                          << std::optional<QRect>(QRect(560, 220, 800, 600));
        // The lower half, down to y 299, would be visible, but a window whose top is out of reach
        // cannot be dragged back. It is centred on the first screen.
        QTest::newRow("title bar above the screen")
            << QRect(100, -300, 800, 600) << two << std::optional<QRect>(QRect(560, 220, 800, 600));
        QTest::newRow("too big for the screen")
            << QRect(-5000, -5000, 4000, 3000) << QList<QRect>{QRect(0, 0, 1280, 800)}
            << std::optional<QRect>(QRect(0, 0, 1280, 800));
        // An empty result means that the saved place is not used at all, in contrast to the rows
        // above, where it is moved or shrunk.
        QTest::newRow("damaged size") << QRect(0, 0, 1000000, 600) << two << std::optional<QRect>();
        // Damaged files may hold any int; nothing may overflow on the way to refusing them.
        constexpr int least = std::numeric_limits<int>::min();
        constexpr int most = std::numeric_limits<int>::max();
        QTest::newRow("at the least int")
            << QRect(least, least, 100000, 100000) << two << std::optional<QRect>();
        // The size is ordinary here, so the position alone has to lead to the refusal; a merely
        // distant window, such as the one at x 3500, is centred instead.
        QTest::newRow("left at the least int")
            << QRect(least, 100, 800, 600) << two << std::optional<QRect>();
        QTest::newRow("top at the least int")
            << QRect(100, least, 800, 600) << two << std::optional<QRect>();
        QTest::newRow("right beyond the largest int")
            << QRect(most - 100, 100, 800, 600) << two << std::optional<QRect>();
        QTest::newRow("larger than any screen")
            << QRect(0, 0, 100000, 100000) << two << std::optional<QRect>();
        // Refused because of the width alone, while the 4000 wide window above is shrunk to fit.
        QTest::newRow("larger than a window can be")
            << QRect(0, 0, 40000, 600) << two << std::optional<QRect>();
        // Without a screen there is nothing to fit the rectangle to, so even a sound one gives no
        // place.
        QTest::newRow("no screens")
            << QRect(100, 100, 800, 600) << QList<QRect>{} << std::optional<QRect>();
    }
    void placement() {
        QFETCH(QRect, saved);
        QFETCH(QList<QRect>, screens);
        QTEST(WindowPlacement::placeOnScreens(saved, screens), "placed");
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
