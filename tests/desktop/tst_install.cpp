// `cmake --install` into a temporary prefix: the program, its launcher entry, its icons and
// metainfo that AppStream accepts.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The desktop entry, the metainfo and the icons are all named after this id, and the entry's Icon
// key must equal it too, or the launcher finds no icon.
const QString appId = QStringLiteral("app.topwork.TopWork");
}

// The install runs once, in initTestCase, and the tests after it just read the tree it left under
// m_prefix, so they do not depend on one another. If the install fails, Qt Test runs none of them.
// The temporary directory removes the tree with the test object.
class TestInstall : public QObject {
    Q_OBJECT

    QTemporaryDir m_prefix;

private Q_SLOTS:
    void initTestCase() {
        QProcess install;
        install.start(QStringLiteral(TOPWORK_CMAKE),
                      {QStringLiteral("--install"), QStringLiteral(TOPWORK_BUILD_DIR),
                       QStringLiteral("--prefix"), m_prefix.path()});
        // False for a process that could not start as well as for one still running after two
        // minutes. A finished cmake may still have failed, hence the separate look at its exit
        // code.
        QVERIFY(install.waitForFinished(120000));
        QVERIFY2(install.exitCode() == 0, install.readAllStandardError());
    }

    void everythingIsInPlace() {
        const QDir prefix(m_prefix.path());
        for (const QString& path :
             {QStringLiteral("bin/topwork"),
              QStringLiteral("share/applications/") + appId + QStringLiteral(".desktop"),
              QStringLiteral("share/metainfo/") + appId + QStringLiteral(".metainfo.xml"),
              QStringLiteral("share/icons/hicolor/scalable/apps/") + appId +
                  QStringLiteral(".svg")})
            QVERIFY2(QFile::exists(prefix.filePath(path)), qPrintable(path));
        QVERIFY(QFileInfo(prefix.filePath(QStringLiteral("bin/topwork"))).isExecutable());
    }

    void launcherEntryStartsTheProgramWithItsIcon() {
        // A desktop entry has the group and key=value form of an INI file, so QSettings can read
        // it.
        QSettings entry(m_prefix.filePath(QStringLiteral("share/applications/") + appId +
                                          QStringLiteral(".desktop")),
                        QSettings::IniFormat);
        entry.beginGroup(QStringLiteral("Desktop Entry"));
        // A bare program name, looked up through PATH, keeps the entry independent of the install
        // prefix.
        QCOMPARE(entry.value(QStringLiteral("Exec")).toString(), QStringLiteral("topwork"));
        QCOMPARE(entry.value(QStringLiteral("Icon")).toString(), appId);
        QCOMPARE(entry.value(QStringLiteral("Type")).toString(), QStringLiteral("Application"));
    }

    void iconSizesAreDrawn_data() {
        QTest::addColumn<int>("size");
        for (int size : {16, 24, 32, 48, 64, 128, 256, 512})
            QTest::addRow("%d", size) << size;
    }
    void iconSizesAreDrawn() {
        QFETCH(int, size);
        // An image that is missing or cannot be decoded is null and has size 0x0, so the size
        // comparison catches that too.
        const QImage icon(
            m_prefix.filePath(QStringLiteral("share/icons/hicolor/%1x%1/apps/").arg(size) + appId +
                              QStringLiteral(".png")));
        QCOMPARE(icon.size(), QSize(size, size));
        // Transparent corners, the orange square, the white check on it.
        QCOMPARE(icon.pixelColor(0, 0).alpha(), 0);
        // Points are given on a 256 grid and scaled with integer division: at size 16 this is x =
        // 480 / 256 = 1, y = 8; at size 512 it is (60, 256).
        const QColor inside = icon.pixelColor(size * 30 / 256, size / 2);
        QCOMPARE(inside.rgb(), QColor(0xFF, 0x57, 0x22).rgb());
        // The orange has a lightness of about 144, so a value above 200 can only be the check,
        // even where small sizes blend its edges.
        QVERIFY(icon.pixelColor(size * 110 / 256, size * 170 / 256).lightness() > 200);
    }

    void appStreamAcceptsTheMetainfo() {
        const QString tool = QStandardPaths::findExecutable(QStringLiteral("appstreamcli"));
        if (tool.isEmpty())
            QSKIP("appstreamcli is not installed (scripts/deps.sh installs it)");
        QProcess validate;
        // Without network access the result depends on the file alone, not on whether its links
        // can be reached.
        validate.start(tool, {QStringLiteral("validate"), QStringLiteral("--no-net"),
                              m_prefix.filePath(QStringLiteral("share/metainfo/") + appId +
                                                QStringLiteral(".metainfo.xml"))});
        QVERIFY(validate.waitForFinished(60000));
        QVERIFY2(validate.exitCode() == 0,
                 validate.readAllStandardOutput() + validate.readAllStandardError());
    }
};

QTEST_GUILESS_MAIN(TestInstall)
#include "tst_install.moc"
