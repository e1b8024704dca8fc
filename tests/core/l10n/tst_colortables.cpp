// The habit gradient table, its decorations and the colour-scheme table.
#include "entity/colorschemes.h"
#include "entity/gradients.h"

#include <QSet>
#include <QTest>

// Checks the fixed gradient and colour-scheme tables against colour values written out by hand, so
// an accidental edit of a table entry shows up as a failure. The gradient tests follow one index
// through the raw table, the colour-list and start-colour lookups and the decorations with stop
// positions. The scheme tests walk the scheme table and then its lookup with fallback. The tests
// only read the tables, so they share no state and can run in any order.
class TestColorTables : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this once before gradientEntries, which then runs once per row. The rows
    // sample the groups of the table: two-colour gradients up to index 17, rainbow parts from 18,
    // the whole rainbow and its mirror at 22 and 23, and plain colours from 24 to 47.
    void gradientEntries_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QList<quint32>>("colors");
        // Spelled out here instead of read from RAINBOW, so the rows for 18, 21, 22 and 23 do not
        // follow a change of that table unnoticed.
        const QList<quint32> rainbow{0xFFF44336, 0xFFFF9800, 0xFFFDD835,
                                     0xFF4CAF50, 0xFF2196F3, 0xFF9C27B0};
        QList<quint32> reversed(rainbow.rbegin(), rainbow.rend());
        QTest::newRow("first") << 0 << QList<quint32>{0xFFF44336, 0xFFFFC107};
        QTest::newRow("2") << 2 << QList<quint32>{0xFF9C27B0, 0xFFFF5722};
        QTest::newRow("10") << 10 << QList<quint32>{0xFFEF5DA8, 0xFF892289};
        QTest::newRow("last two-colour") << 17 << QList<quint32>{0xFF666666, 0xFFAAAAAA};
        QTest::newRow("first rainbow three") << 18 << rainbow.mid(0, 3);
        // Three colours starting at position 3 are the last that fit into six, so this is green,
        // blue and purple.
        QTest::newRow("last rainbow three") << 21 << rainbow.mid(3, 3);
        QTest::newRow("whole rainbow") << 22 << rainbow;
        QTest::newRow("mirrored rainbow") << 23 << reversed;
        QTest::newRow("plain red") << 24 << QList<quint32>{0xFFF44336, 0xFFF44336};
        QTest::newRow("plain purple") << 29 << QList<quint32>{0xFF9C27B0, 0xFF9C27B0};
        QTest::newRow("plain amber") << 30 << QList<quint32>{0xFFFFC107, 0xFFFFC107};
        QTest::newRow("plain 39") << 39 << QList<quint32>{0xFFD2691E, 0xFFD2691E};
        QTest::newRow("last") << 47 << QList<quint32>{0xFFAAAAAA, 0xFFAAAAAA};
    }

    void gradientEntries() {
        QFETCH(int, index);
        QFETCH(QList<quint32>, colors);
        QCOMPARE(gradientColorList(index), colors);
        // constFirst needs a non-empty list, so a new row must name at least one colour.
        QCOMPARE(startColor(index), colors.constFirst());
    }

    // A stored index of no gradient is shown with the first one instead of failing.
    void indexOutsideTheTableShowsTheFirstGradient_data() {
        QTest::addColumn<int>("index");
        QTest::newRow("one past the last") << 48;
        QTest::newRow("minus one") << -1;
        QTest::newRow("largest int") << 2147483647;
        // Written as a subtraction because 2147483648 does not fit an int, and a wider literal
        // would not match the int column.
        QTest::newRow("smallest int") << -2147483647 - 1;
    }
    void indexOutsideTheTableShowsTheFirstGradient() {
        QFETCH(int, index);
        QCOMPARE(shownGradientIndex(index), 0);
        // Both lookups must use the same fallback, or a habit would get the colours of one
        // gradient and the start colour of another.
        QCOMPARE(gradientColorList(index), gradientColorList(0));
        QCOMPARE(startColor(index), startColor(0));
    }

    void gradientTableShape() {
        // Stored habits refer to gradients by index, so entries that move or disappear change what
        // those habits show.
        QCOMPARE(gradientsCount, 48);
        QCOMPARE(int(RAINBOW.size()), 6);
        QCOMPARE(RAINBOW[2], 0xFFFDD835u);
        // A new habit's default gradient is its id modulo the count.
        QCOMPARE(startColor(50 % gradientsCount), 0xFF9C27B0u);
        // Together with the loop from 24 this leaves 18 to 23 out, which are the entries built
        // from the rainbow.
        for (int i = 0; i < 18; ++i)
            QCOMPARE(GRADIENT_COLORS[std::size_t(i)].size(), std::size_t(2));
        for (int i = 24; i < gradientsCount; ++i) {
            const GradientColors plain = GRADIENT_COLORS[std::size_t(i)];
            QCOMPARE(plain.size(), std::size_t(2));
            // A plain colour is stored as a gradient between two equal ends, so it needs no
            // special case when it is drawn.
            QCOMPARE(plain[1], plain[0]);
            QCOMPARE(startColor(i), plain[0]);
        }
        // Plain colours are not offered twice.
        QSet<quint32> plains;
        for (int i = 24; i < gradientsCount; ++i)
            plains.insert(startColor(i));
        // The set drops duplicates, so 48 - 24 = 24 entries remain only if the plain colours all
        // differ.
        QCOMPARE(plains.size(), gradientsCount - 24);
    }

    void decorations() {
        const QList<GradientDecoration>& all = gradientDecorations();
        QCOMPARE(all.size(), gradientsCount);
        // Comparing addresses proves that a second call returns the same list and does not build a
        // new one.
        QCOMPARE(&gradientDecorations(), &all);
        QCOMPARE(all[0].stops, QList<GradientStop>({{0.0, 0xFFF44336}, {1.0, 0xFFFFC107}}));
        const QList<GradientStop>& rainbow = all[22].stops;
        QCOMPARE(rainbow.size(), 6);
        for (int i = 0; i < rainbow.size(); ++i) {
            // Stops are spread evenly with the ends included: six colours leave five gaps, which
            // gives 0, 0.2, 0.4, 0.6, 0.8 and 1.
            QCOMPARE(rainbow[i].position, i / 5.0);
            QCOMPARE(rainbow[i].color, RAINBOW[std::size_t(i)]);
        }
        // Entry 19 has three colours and so two gaps, which puts the middle stop at 1 / 2.
        QCOMPARE(all[19].stops[1].position, 0.5);
    }

    void colorSchemeTable() {
        QCOMPARE(colorSchemesCount, 14);
        QSet<quint32> primaries;
        const QList<int> shadeNumbers{50, 100, 200, 300, 400, 500, 600, 700, 800, 900};
        for (int i = 0; i < colorSchemesCount; ++i) {
            const ColorScheme& scheme = COLOR_SCHEMES[std::size_t(i)];
            QList<int> numbers;
            for (const ColorShade& shade : scheme.primary.shades)
                numbers.append(shade.shade);
            // The message is the scheme's index, since a failure inside the loop would not
            // otherwise tell which scheme broke the shade order.
            QVERIFY2(numbers == shadeNumbers, qPrintable(QString::number(i)));
            QCOMPARE(scheme.primary.shade(500), scheme.primary.primary);
            // An accent is either a whole palette swatch or an accent swatch led by A200.
            const quint32 accent = scheme.accent.primary;
            // A shade that is missing gives an empty optional, which never equals a colour, so an
            // accent without a shade 500 is decided by its shade 200.
            QVERIFY(scheme.accent.shade(500) == accent || scheme.accent.shade(200) == accent);
            primaries.insert(scheme.primary.primary);
        }
        // Two schemes with the same primary colour would collapse in the set and make it smaller
        // than 14.
        QCOMPARE(primaries.size(), colorSchemesCount);
    }

    // Pins the first schemes by position. Scheme 0 has an accent of its own with four shades,
    // while schemes 1 and 2 use their primary colour as the accent too.
    void fixedColorSchemes() {
        QCOMPARE(COLOR_SCHEMES[0].primary.primary, 0xFFFF5722u);
        QCOMPARE(COLOR_SCHEMES[0].accent.primary, 0xFFFF6E40u);
        QCOMPARE(COLOR_SCHEMES[0].accent.shades.size(), std::size_t(4));
        QCOMPARE(COLOR_SCHEMES[1].primary.primary, 0xFF673AB7u);
        QCOMPARE(COLOR_SCHEMES[1].accent.primary, 0xFF673AB7u);
        QCOMPARE(COLOR_SCHEMES[2].primary.primary, 0xFF4CAF50u);
        QCOMPARE(COLOR_SCHEMES[2].accent.primary, 0xFF4CAF50u);
        QCOMPARE(COLOR_SCHEMES[3].primary.primary, 0xFF2196F3u);
        QCOMPARE(COLOR_SCHEMES[0].primary.shade(900), std::optional<quint32>(0xFFBF360C));
        // An unknown shade number gives no colour; it is not replaced by the nearest shade.
        QCOMPARE(COLOR_SCHEMES[0].primary.shade(950), std::nullopt);
    }

    void schemeLookupFallsBackToDefault() {
        QCOMPARE(colorSchemeAt(5).primary.primary, COLOR_SCHEMES[5].primary.primary);
        QCOMPARE(colorSchemeAt(-1).primary.primary, 0xFFFF5722u);
        // 14 is one past the last index, and like -1 it leads to the primary colour of scheme 0.
        QCOMPARE(colorSchemeAt(14).primary.primary, 0xFFFF5722u);
    }
};

// Runs the slots under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestColorTables)
#include "tst_colortables.moc"
