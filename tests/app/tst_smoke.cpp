// Starts the real application offscreen in a temporary home and checks what it leaves behind.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Runs the built application as a child process and judges it from outside, by its exit code, its
// output and the files it leaves. Each test makes its own temporary home, puts any store or window
// settings there before the start, since the program reads them while starting, and only then
// calls runApp. The tests share no state, so they can run in any order. The markers FIRST_FRAME,
// FONT_ENGINES_AFTER_WARMING and WINDOW_MADE are matched as plain text in the standard output, so
// the program and these tests must change them together.
class TestSmoke : public QObject {
    Q_OBJECT

    static QProcessEnvironment cleanEnvironment(const QString& home) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_CONFIG_HOME", "XDG_DOCUMENTS_DIR"})
            env.remove(QString::fromLatin1(name));
        // With XDG_CONFIG_HOME removed, the configuration folder falls back to .config under HOME,
        // which is where windowIsMadeWhereItWas puts window.ini.
        env.insert(QStringLiteral("HOME"), home);
        // With WAYLAND_DISPLAY unset, the Wayland client library still tries the socket wayland-0
        // in this folder. Pointing it at the temporary home keeps a running session out of reach,
        // which noDisplaySaysSo depends on.
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        return env;
    }

    // Runs the application with `env` and waits for it to end.
    static bool runApp(QProcess& app, const QProcessEnvironment& env) {
        app.setProcessEnvironment(env);
        app.start(QStringLiteral(TOPWORK_APP_BINARY), {});
        // False for a program that did not start, crashed or was still running after 30 seconds. A
        // non-zero exit code still gives true, so callers check exitCode() themselves.
        return app.waitForFinished(30000) && app.exitStatus() == QProcess::NormalExit;
    }

    // The environment of a start whose documents folder is `documents`.
    static QProcessEnvironment withDocuments(const QString& home, const QString& documents) {
        QProcessEnvironment env = cleanEnvironment(home);
        env.insert(QStringLiteral("XDG_DOCUMENTS_DIR"), documents);
        return env;
    }

    static QByteArray readAll(const QString& path) {
        QFile file(path);
        // The marker keeps a missing file distinct from an empty one, and it is not valid JSON, so
        // parsing it yields no object.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<absent>");
    }

private Q_SLOTS:
    void startsCreatesTheStoreAndQuits() {
        QTemporaryDir home;
        // The folder does not exist yet and has a space in its name; the program has to create it.
        const QString documents = home.filePath(QStringLiteral("My Documents"));
        QProcess app;
        QVERIFY(runApp(app, withDocuments(home.path(), documents)));
        QCOMPARE(app.exitCode(), 0);
        QVERIFY(app.readAllStandardOutput().contains("FIRST_FRAME"));
        // Both files hold the same complete store: a JSON object with what the first start wrote.
        const QByteArray main = readAll(documents + QStringLiteral("/TopWork.json"));
        // If neither file were written, this would compare the absent marker with itself and pass;
        // the isObject() check below catches that case.
        QCOMPARE(readAll(documents + QStringLiteral("/TopWork.bak")), main);
        const QJsonDocument store = QJsonDocument::fromJson(main);
        QVERIFY2(store.isObject(), main.constData());
        // toInt() gives 0 for a missing key, so a store without a version fails here too.
        QCOMPARE(store.object().value(QStringLiteral("habits_version")).toInt(), 4);
    }

    // The font engines the first screen needs are made while its files load: drawing the first
    // frame makes none of its own, with or without cards, at any density.
    void firstFrameFindsItsFontsMade_data() {
        QTest::addColumn<int>("habits");
        QTest::addColumn<double>("density"); // below 0: none stored
        QTest::newRow("no habits") << 0 << -1.0;
        QTest::newRow("cards") << 3 << -1.0;
        QTest::newRow("dense cards") << 3 << 0.0;
        QTest::newRow("cards between") << 3 << 0.37;
    }
    void firstFrameFindsItsFontsMade() {
        QFETCH(int, habits);
        QFETCH(double, density);
        QTemporaryDir home;
        const QString documents = home.filePath(QStringLiteral("Documents"));
        QVERIFY(QDir().mkpath(documents));
        // Names of each length class, which picks the name's size.
        const QStringList names = {QStringLiteral("Run"),
                                   QStringLiteral("Read twenty pages every evening"),
                                   QStringLiteral("Walk to work and back along the river on every "
                                                  "day that it does not rain too hard")};
        const QJsonArray sample =
            QJsonDocument::fromJson(readAll(QStringLiteral(TOPWORK_TEST_DATA "/habits_v4.json"))).array();
        QVERIFY(!sample.isEmpty());
        QJsonArray list;
        for (int i = 0; i < habits; ++i) {
            // Each card is a copy of the first sample habit with its own id and name. Three habits
            // get ids 1 to 3 and one name of each length, and next_id becomes 4.
            QJsonObject habit = sample.first().toObject();
            habit[QStringLiteral("id")] = i + 1;
            habit[QStringLiteral("name")] = names.at(i % names.size());
            list.append(habit);
        }
        // The habit list is stored as a string holding compact JSON, not as a nested array; with
        // no habits that string is "[]".
        QJsonObject store{{QStringLiteral("habits"),
                           QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact))},
                          {QStringLiteral("habits_version"), 4},
                          {QStringLiteral("next_id"), habits + 1}};
        // Zero is a real density, the "dense cards" row; only a negative value leaves the key out.
        if (density >= 0)
            store[QStringLiteral("habits_density_fraction")] = density;
        QFile file(documents + QStringLiteral("/TopWork.json"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(store).toJson());
        file.close();

        QProcess app;
        QVERIFY(runApp(app, withDocuments(home.path(), documents)));
        QCOMPARE(app.exitCode(), 0);
        const QByteArray out = app.readAllStandardOutput();
        const qsizetype at = out.indexOf("FONT_ENGINES_AFTER_WARMING ");
        QVERIFY2(at >= 0, out.constData());
        // Takes the last word of the marker's line: "FONT_ENGINES_AFTER_WARMING 0" gives "0".
        const QByteArray made = out.mid(at).split('\n').first().split(' ').last();
        QVERIFY2(made == "0", out.constData());
    }

    // The size and state the window was made with, as the probe reports them ("480 752 normal").
    static QByteArray windowMade(const QByteArray& out) {
        const qsizetype at = out.indexOf("WINDOW_MADE ");
        // 12 is the length of "WINDOW_MADE " with its space. A missing marker gives an empty
        // result, which the check on the first run's size rejects.
        return at < 0 ? QByteArray() : out.mid(at + 12).split('\n').first().trimmed();
    }

    // The window is made where it was last time, not made at its first size and moved there
    // afterwards; a place that is no use any more gives way to one that is.
    void windowIsMadeWhereItWas_data() {
        QTest::addColumn<QByteArray>("saved"); // the [window] group of window.ini; empty for none
        QTest::addColumn<QByteArray>("made");  // empty: as with nothing saved
        QTest::newRow("nothing saved") << QByteArray() << QByteArray();
        QTest::newRow("a size of its own")
            << QByteArray("geometry=@Rect(20 30 640 700)\nmaximized=false\n")
            << QByteArray("640 700 normal");
        QTest::newRow("maximised") << QByteArray("geometry=@Rect(20 30 640 700)\nmaximized=true\n")
                                   << QByteArray("maximized");
        // Neither the place nor the 200 by 100 size is kept: the window comes out at 360 by 560.
        QTest::newRow("off every screen, too small")
            << QByteArray("geometry=@Rect(90000 90000 200 100)\nmaximized=false\n")
            << QByteArray("360 560 normal");
        QTest::newRow("damaged") << QByteArray("geometry=not a place\nmaximized=maybe\n")
                                 << QByteArray();
        QTest::newRow("damaged, at the ends of int")
            << QByteArray("geometry=@Rect(-2147483648 -2147483648 100000 100000)\n")
            << QByteArray();
    }
    void windowIsMadeWhereItWas() {
        QFETCH(QByteArray, saved);
        QFETCH(QByteArray, made);
        QTemporaryDir home;
        const QString documents = home.filePath(QStringLiteral("Documents"));
        // A run with nothing saved supplies the default size, so the rows that expect it need no
        // fixed number.
        QProcess first;
        QVERIFY(runApp(first, withDocuments(home.path(), documents)));
        const QByteArray firstSize = windowMade(first.readAllStandardOutput());
        QVERIFY(firstSize.endsWith(" normal"));
        const QString config = home.filePath(QStringLiteral(".config/TopWork/window.ini"));
        // Whatever the first run saved must go, or "nothing saved" would start with its settings.
        QFile::remove(config);
        if (!saved.isEmpty()) {
            QVERIFY(QDir().mkpath(QFileInfo(config).path()));
            QFile file(config);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The file is flushed and closed when it goes out of scope at the end of this block,
            // before the second run reads it.
            file.write("[window]\n" + saved);
        }
        QProcess app;
        QVERIFY(runApp(app, withDocuments(home.path(), documents)));
        QCOMPARE(app.exitCode(), 0);
        const QByteArray size = windowMade(app.readAllStandardOutput());
        // For a maximised window only the state is compared, as its size follows the screen.
        if (made.isEmpty())
            QCOMPARE(size, firstSize);
        else if (made == "maximized")
            QVERIFY2(size.endsWith(" maximized"), size.constData());
        else
            QCOMPARE(size, made);
    }

    void unusableDocumentsFolderEndsStartupWithTheReason() {
        QTemporaryDir home;
        // A regular file stands where a parent folder is needed, so creating the documents folder
        // fails whatever the user's permissions are.
        const QString blocker = home.filePath(QStringLiteral("file"));
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QProcess app;
        QVERIFY(runApp(app, withDocuments(home.path(), blocker + QStringLiteral("/Documents"))));
        QCOMPARE(app.exitCode(), 1);
        const QByteArray err = app.readAllStandardError();
        QVERIFY2(err.contains("Top Work could not start: Unable to create the documents directory"), err.constData());
    }

    void noDisplaySaysSo() {
        QTemporaryDir home;
        QProcessEnvironment env = cleanEnvironment(home.path());
        // cleanEnvironment asks for the offscreen platform, which would start without any display.
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        QProcess app;
        QVERIFY(runApp(app, env));
        // 2 tells a missing display apart from the 1 of a start-up that failed.
        QCOMPARE(app.exitCode(), 2);
        QVERIFY(app.readAllStandardError().contains("needs a graphical display"));
        QVERIFY(QDir(home.path()).entryList(QDir::Files).isEmpty());
    }
};

// The test process needs no display of its own; the child gets its platform from the environment
// built above.
QTEST_GUILESS_MAIN(TestSmoke)
#include "tst_smoke.moc"
