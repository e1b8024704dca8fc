// The fonts and texts start-up prepares for the first frame: every text it draws ahead is in a
// font the first screen uses, in the size a card gives it, so the glyphs it rasterises are the
// ones that frame looks for.
#include "card/habitsizes.h"
#include "main/startupfonts.h"

#include <QGuiApplication>
#include <QTest>

namespace {

bool sameFont(const QFont& a, const QFont& b) {
    return a.family() == b.family() && a.pixelSize() == b.pixelSize() && a.weight() == b.weight();
}

} // namespace

class TestStartupFonts : public QObject {
    Q_OBJECT

private slots:
    void drawnTextsAreInFirstScreenFonts_data() {
        QTest::addColumn<double>("density");
        QTest::addColumn<QStringList>("names");
        // Names of each length class, which picks the name's size.
        const QStringList names = {QStringLiteral("Run"),
                                   QStringLiteral("Read twenty pages every evening"),
                                   QStringLiteral("Walk to work and back along the river on every "
                                                  "day that it does not rain too hard")};
        QTest::newRow("no habits") << 1.0 << QStringList();
        QTest::newRow("dense") << 0.0 << names;
        QTest::newRow("between") << 0.37 << names;
        QTest::newRow("roomy") << 1.0 << names;
        QTest::newRow("one short name") << 0.5 << QStringList{QStringLiteral("Run")};
    }
    void drawnTextsAreInFirstScreenFonts() {
        QFETCH(double, density);
        QFETCH(QStringList, names);
        const QString description = QStringLiteral("The rules of the tracker");
        QStringList letters;
        for (qsizetype i = 0; i < names.size(); ++i)
            letters.append(QStringLiteral("TOPWORK"));
        const QList<QFont> fonts = StartupFonts::ofFirstScreen(density);
        const QList<StartupFonts::DrawnText> drawn =
            StartupFonts::textsOfFirstScreen(density, description, names, letters);
        QVERIFY(!drawn.isEmpty());
        QString all;
        for (const StartupFonts::DrawnText& text : drawn) {
            const bool known = std::any_of(fonts.begin(), fonts.end(), [&](const QFont& font) {
                return sameFont(font, text.font);
            });
            QVERIFY2(known, qPrintable(text.font.toString()));
            all += text.text;
        }
        // An empty list shows the description; cards show every name and their letters, and the
        // description of an empty list is not drawn behind them.
        QCOMPARE(all.contains(description), names.isEmpty());
        for (const QString& name : names) {
            const HabitSizes sizes = HabitSizes::lerp(density);
            const bool inItsSize =
                std::any_of(drawn.begin(), drawn.end(), [&](const StartupFonts::DrawnText& text) {
                    return text.text.contains(name) &&
                           text.font.pixelSize() == qRound(sizes.nameSize(name));
                });
            QVERIFY2(inItsSize, qPrintable(name));
        }
        if (!names.isEmpty())
            QVERIFY(all.contains(QStringLiteral("TOPWORK")));
    }

    // Drawing ahead neither fails on texts without glyphs to draw nor leaves anything behind
    // that a later paint could trip on.
    void warmTakesAnyText() {
        StartupFonts::warm(
            {}, {}, false,
            {{QFont(QStringLiteral("Roboto")), QString()},
             {QFont(QStringLiteral("Roboto")), QStringLiteral("   \n\t")},
             {QFont(QStringLiteral("Roboto")), QStringLiteral("Top Work Шаг 42 ✓")}});
        int calls = 0;
        StartupFonts::warm({QFont(QStringLiteral("Roboto"))}, [&calls] { ++calls; }, false,
                           {{QFont(QStringLiteral("Roboto")), QStringLiteral("Run")}});
        // Once after each font and once after each text, so the loader is served throughout.
        QCOMPARE(calls, 2);
    }
};

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    TestStartupFonts test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_startupfonts.moc"
