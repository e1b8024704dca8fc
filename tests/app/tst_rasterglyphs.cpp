// The request for rasterised glyphs stands in the environment from start-up until the first window
// is made, and never overrides the user's own choice or outlives the request.
#include "main/rasterglyphs.h"

#include <QtTest>
#include <optional>

namespace {
constexpr char variable[] = "QML_DISABLE_DISTANCEFIELD";

std::optional<QByteArray> current() {
    if (!qEnvironmentVariableIsSet(variable))
        return std::nullopt;
    return qgetenv(variable);
}
} // namespace

class TestRasterGlyphs : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { qunsetenv(variable); }

    void asksUntilForgotten_data() {
        QTest::addColumn<bool>("userSet");
        QTest::addColumn<QByteArray>("userValue");
        QTest::addColumn<bool>("byDestructor");
        QTest::newRow("not set, forgotten") << false << QByteArray() << false;
        QTest::newRow("not set, destroyed") << false << QByteArray() << true;
        QTest::newRow("user turned it off") << true << QByteArray("0") << false;
        QTest::newRow("user turned it on") << true << QByteArray("1") << true;
        QTest::newRow("set empty") << true << QByteArray("") << false;
    }
    void asksUntilForgotten() {
        QFETCH(bool, userSet);
        QFETCH(QByteArray, userValue);
        QFETCH(bool, byDestructor);
        if (userSet)
            qputenv(variable, userValue);
        const std::optional<QByteArray> before = current();
        {
            RasterGlyphs glyphs;
            QCOMPARE(current(), userSet ? before : std::optional<QByteArray>("1"));
            if (!byDestructor) {
                glyphs.forget();
                QCOMPARE(current(), before);
                // Forgetting twice takes nothing more away.
                glyphs.forget();
                QCOMPARE(current(), before);
            }
        }
        QCOMPARE(current(), before);
    }
};

QTEST_GUILESS_MAIN(TestRasterGlyphs)
#include "tst_rasterglyphs.moc"
