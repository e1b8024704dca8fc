#include "filedialogs.h"

#include "startup/logutil.h"
#include "startup/testhooks.h"

#include <QDir>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QUrl>
#include <QWindow>

namespace {

const QUrl dialogUrl(QStringLiteral("qrc:/TopWork/qml/dump/BackupFileDialog.qml"));
// FileDialog.OpenFile and FileDialog.SaveFile.
constexpr int openFileMode = 0;
constexpr int saveFileMode = 2;

// The window the dialog belongs to: the one with the focus, else the first of the program's.
QWindow* mainWindow() {
    if (QWindow* focused = QGuiApplication::focusWindow())
        return focused;
    for (QWindow* window : QGuiApplication::topLevelWindows())
        if (qobject_cast<QQuickWindow*>(window))
            return window;
    return nullptr;
}

// The file the dialog chose. A name typed into the dialog's own (non-native) save dialog comes
// back as a bare absolute path, without the "file" scheme: it is the file all the same.
std::optional<QString> localPath(const QUrl& file) {
    if (file.isLocalFile())
        return file.toLocalFile();
    const QString path = file.toString(QUrl::PreferLocalFile);
    if (file.scheme().size() > 1 || !QDir::isAbsolutePath(path))
        return std::nullopt;
    return QDir::cleanPath(path);
}

// Hears the dialog's answer once and then goes away with the dialog.
class FileDialogAnswer : public QObject {
    Q_OBJECT
public:
    FileDialogAnswer(QObject* dialog, TestHooks::FileResult done)
        : QObject(dialog)
        , m_dialog(dialog)
        , m_done(std::move(done)) {}

public Q_SLOTS:
    void onAccepted() { finish(localPath(m_dialog->property("selectedFile").toUrl())); }
    void onRejected() { finish(std::nullopt); }

private:
    void finish(std::optional<QString> path) {
        TestHooks::FileResult done = std::move(m_done);
        m_done = nullptr;
        m_dialog->deleteLater();
        if (done)
            done(std::move(path));
    }

    QObject* m_dialog;
    TestHooks::FileResult m_done;
};

} // namespace

void installFileDialogs(QQmlEngine* engine) {
    QPointer<QQmlEngine> qml(engine);
    TestHooks::pickFile = [qml](const TestHooks::FileRequest& request, TestHooks::FileResult done) {
        QWindow* window = mainWindow();
        if (!qml || !window) {
            LogUtil::d(QStringLiteral("FileDialogs: no window to show the dialog over"));
            if (done)
                done(std::nullopt);
            return;
        }
        const QString folder = request.folder.isEmpty() ? QDir::homePath() : request.folder;
        // The file mode as a plain value, not through a binding: bindings settle only once the
        // dialog is complete, and the dialog accepts a file that does not exist yet as its
        // proposal only in save mode.
        QVariantMap properties{
            {QStringLiteral("parentWindow"), QVariant::fromValue(window)},
            {QStringLiteral("saving"), request.saving},
            {QStringLiteral("fileMode"), request.saving ? saveFileMode : openFileMode},
            {QStringLiteral("currentFolder"), QUrl::fromLocalFile(folder)},
        };
        if (!request.title.isEmpty())
            properties.insert(QStringLiteral("title"), request.title);
        QQmlComponent component(qml, dialogUrl);
        QObject* dialog = component.createWithInitialProperties(properties);
        if (!dialog) {
            LogUtil::d(QStringLiteral("FileDialogs: the dialog did not load: ") +
                       component.errorString());
            if (done)
                done(std::nullopt);
            return;
        }
        if (!request.proposedName.isEmpty())
            dialog->setProperty("selectedFile",
                                QUrl::fromLocalFile(QDir(folder).filePath(request.proposedName)));
        // Goes away with the window at the latest.
        dialog->setParent(window);
        auto* answer = new FileDialogAnswer(dialog, std::move(done));
        QObject::connect(dialog, SIGNAL(accepted()), answer, SLOT(onAccepted()));
        QObject::connect(dialog, SIGNAL(rejected()), answer, SLOT(onRejected()));
        QMetaObject::invokeMethod(dialog, "open");
    };
}

#include "filedialogs.moc"
