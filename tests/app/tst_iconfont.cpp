// The bundled icon font is cut down from the whole Material Icons font (tools/subset_icons.sh) to
// the icons the program names. Every string in the sources that the whole font draws as one icon
// must be one icon in the bundled font too: a name it lacks would show as its letters.
#include <QDirIterator>
#include <QFile>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextLayout>

namespace {

const QString sourceDir = QStringLiteral(TOPWORK_SOURCE_DIR);

// The glyphs `text` is drawn with in `family` at `pixelSize`.
QList<quint32> glyphsOf(const QString& text, const QString& family, int pixelSize) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QList<quint32> glyphs;
    for (const QGlyphRun& run : layout.glyphRuns())
        glyphs += run.glyphIndexes();
    return glyphs;
}

// The lowercase string literals of the program's QML and C++ sources.
QSet<QString> literalsOfSources() {
    static const QRegularExpression literal(QStringLiteral("\"([a-z0-9_]+)\""));
    QSet<QString> found;
    QDirIterator it(sourceDir + QStringLiteral("/src"),
                    {QStringLiteral("*.qml"), QStringLiteral("*.cpp"), QStringLiteral("*.h"),
                     QStringLiteral("*.js")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        for (const QRegularExpressionMatch& match : literal.globalMatch(text))
            found.insert(match.captured(1));
    }
    return found;
}

// The strings among `candidates` that the font in `path` draws as a single glyph.
QSet<QString> iconsOf(const QString& path, const QSet<QString>& candidates, int pixelSize) {
    const int id = QFontDatabase::addApplicationFont(path);
    if (id < 0)
        return {};
    const QString family = QFontDatabase::applicationFontFamilies(id).value(0);
    QSet<QString> icons;
    for (const QString& candidate : candidates) {
        const QList<quint32> glyphs = glyphsOf(candidate, family, pixelSize);
        if (glyphs.size() == 1 && glyphs.constFirst() != 0)
            icons.insert(candidate);
    }
    QFontDatabase::removeApplicationFont(id);
    return icons;
}

} // namespace

class TestIconFont : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyIconTheProgramNamesIsInTheBundledFont() {
        const QSet<QString> literals = literalsOfSources();
        QVERIFY2(literals.size() > 100, "the sources were found");
        // Different sizes, so that no font engine of the one is reused for the other.
        const QSet<QString> named =
            iconsOf(sourceDir + QStringLiteral("/assets/fonts/source/MaterialIcons-Regular.ttf"),
                    literals, 23);
        QVERIFY2(named.contains(QStringLiteral("touch_app")), "the whole font draws its icons");
        const QSet<QString> bundled =
            iconsOf(sourceDir + QStringLiteral("/assets/fonts/MaterialIcons-Regular.ttf"), named, 29);
        QStringList missing = (named - bundled).values();
        missing.sort();
        QVERIFY2(missing.isEmpty(),
                 qPrintable(QStringLiteral("not in the bundled icon font (run tools/subset_icons.sh): ") +
                            missing.join(QStringLiteral(", "))));
    }
};

QTEST_MAIN(TestIconFont)
#include "tst_iconfont.moc"
