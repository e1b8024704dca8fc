// The file dialog the application installs as its default: what it is asked to show and what it
// answers when accepted or cancelled, in an offscreen window.
#include "dump/filedialogs.h"
#include "recordinglogger.h"
#include "startup/testhooks.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

// When the module is linked in statically, the linker would drop a plugin nobody refers to; this
// makes the reference, so the engine can find the module's QML types.
Q_IMPORT_QML_PLUGIN(TopWorkPlugin)

class TestFileDialogs : public QObject {
    Q_OBJECT

    QQmlEngine* m_engine = nullptr;
    std::unique_ptr<QQuickWindow> m_window;
    QTemporaryDir m_dir;

    // The dialog on screen: the window's child with a file mode.
    QObject* openDialog() const {
        // The property is found by name because the dialog's type comes from QML. The answer is
        // null both before a dialog is shown and after it has gone, which answers() waits for.
        for (QObject* child : m_window->children())
            if (child->property("fileMode").isValid())
                return child;
        return nullptr;
    }

    // The first item below the window's content (the dialog lives in its overlay) that passes.
    QQuickItem* findItem(const std::function<bool(QQuickItem*)>& passes) const {
        QList<QQuickItem*> pending{m_window->contentItem()};
        while (!pending.isEmpty()) {
            QQuickItem* item = pending.takeFirst();
            if (item->isVisible() && passes(item))
                return item;
            pending.append(item->childItems());
        }
        return nullptr;
    }
    void click(QQuickItem* item) const {
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, centre.toPoint());
    }

private Q_SLOTS:
    void initTestCase() {
        RecordingLogger::install();
        // The style must be chosen before any QML that uses Quick Controls is loaded; later calls
        // have no effect.
        QQuickStyle::setStyle(QStringLiteral("Material"));
        m_engine = new QQmlEngine(this);
        m_engine->addImportPath(QStringLiteral("qrc:/"));
        installFileDialogs(m_engine);
        m_window = std::make_unique<QQuickWindow>();
        m_window->resize(480, 800);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_window->requestActivate();
        QVERIFY(m_dir.isValid());
    }
    // Leaves a hook that cancels at once, so nothing asks for a dialog once the window is gone.
    void cleanupTestCase() {
        m_window.reset();
        TestHooks::pickFile = [](const TestHooks::FileRequest&, TestHooks::FileResult done) {
            done(std::nullopt);
        };
    }

    void answers_data() {
        QTest::addColumn<bool>("saving");
        QTest::addColumn<bool>("accept");
        QTest::newRow("save, accepted") << true << true;
        QTest::newRow("save, cancelled") << true << false;
        QTest::newRow("open, cancelled") << false << false;
    }
    void answers() {
        QFETCH(bool, saving);
        QFETCH(bool, accept);
        TestHooks::FileRequest request;
        request.saving = saving;
        request.title = QStringLiteral("Backup Top Work");
        request.folder = m_dir.path();
        request.proposedName =
            saving ? QStringLiteral("Top Work backup 2024-03-05.txt") : QString();
        // The outer optional tells whether the callback ran, the inner one what it said: a path,
        // or nothing for a cancel.
        std::optional<std::optional<QString>> answer;
        TestHooks::pickFile(request, [&answer](std::optional<QString> path) { answer = path; });

        QObject* shown = openDialog();
        QVERIFY(shown);
        QVERIFY(!answer);
        QCOMPARE(shown->property("fileMode").toInt(), saving ? 2 : 0);
        QCOMPARE(shown->property("title").toString(), QStringLiteral("Backup Top Work"));
        QCOMPARE(shown->property("currentFolder").toUrl(), QUrl::fromLocalFile(m_dir.path()));
        const QString proposed = m_dir.filePath(QStringLiteral("Top Work backup 2024-03-05.txt"));
        if (saving)
            QCOMPARE(shown->property("selectedFile").toUrl(), QUrl::fromLocalFile(proposed));

        // Plays the user's click by calling the dialog's method by name. The answer may come only
        // after the event loop has run, hence the QTRY check.
        QVERIFY(QMetaObject::invokeMethod(shown, accept ? "accept" : "reject"));
        QTRY_VERIFY(answer.has_value());
        QCOMPARE(*answer, accept ? std::optional<QString>(proposed) : std::nullopt);
        // The dialog goes once it has answered.
        QTRY_VERIFY(!openDialog());
    }

    // A name the user types into the save dialog, instead of the one proposed, is where the
    // backup goes: the dialog hands it back as a path without the "file" scheme, which was taken
    // for no answer, so the backup was silently not saved.
    void typedNameIsSavedTo_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("saved");
        QTest::newRow("a name") << "mine"
                                << "mine.txt";
        QTest::newRow("with its suffix") << "mine.txt"
                                         << "mine.txt";
        QTest::newRow("with blanks") << "my backup"
                                     << "my backup.txt";
    }
    void typedNameIsSavedTo() {
        QFETCH(QString, typed);
        QFETCH(QString, saved);
        TestHooks::FileRequest request;
        request.saving = true;
        request.folder = m_dir.path();
        request.proposedName = QStringLiteral("Top Work backup 2024-03-05.txt");
        std::optional<std::optional<QString>> answer;
        TestHooks::pickFile(request, [&answer](std::optional<QString> path) { answer = path; });
        QVERIFY(openDialog());

        QQuickItem* field = nullptr;
        QTRY_VERIFY((field = findItem([](QQuickItem* item) {
                         return item->objectName() == QLatin1String("fileNameTextField");
                     })));
        click(field);
        QTest::keyClick(m_window.get(), Qt::Key_A, Qt::ControlModifier);
        for (const QChar c : typed)
            QTest::keyClick(m_window.get(), c.toLatin1());
        QCOMPARE(field->property("text").toString(), typed);
        QQuickItem* open = findItem([](QQuickItem* item) {
            return item->inherits("QQuickAbstractButton") &&
                   item->property("text").toString() == QLatin1String("Open");
        });
        QVERIFY(open);
        click(open);

        QTRY_VERIFY(answer.has_value());
        QCOMPARE(*answer, std::optional<QString>(m_dir.filePath(saved)));
        QTRY_VERIFY(!openDialog());
    }

    // Without a window there is nothing to ask over: cancelled at once.
    void noWindowCancels() {
        // Must stay the last test, since Qt Test runs the slots in the order they are declared and
        // no window is made again. release() empties m_window before the delete, so
        // cleanupTestCase() has nothing left to destroy.
        m_window->hide();
        m_window->setParent(nullptr);
        QQuickWindow* kept = m_window.release();
        delete kept;
        std::optional<std::optional<QString>> answer;
        TestHooks::pickFile({}, [&answer](std::optional<QString> path) { answer = path; });
        // Read without waiting: the answer has to come within the call itself.
        QVERIFY(answer.has_value());
        QCOMPARE(*answer, std::nullopt);
    }
};

QTEST_MAIN(TestFileDialogs)
#include "tst_filedialogs.moc"
