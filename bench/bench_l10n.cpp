// Catalogue texts read from QML: the cost of one `L10n.t.someKey` read in a script loop, and of
// re-evaluating many bindings on such reads when the language changes.
#include "bench_common.h"
#include "appcontext.h"
#include "shell/l10nbridge.h"
#include "startup/di.h"
#include "startup/testhooks.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <cstdio>
#include <memory>
#include <vector>

// Measures both costs through a real QQmlEngine. An AppContext attached to the engine provides the
// L10n object that the inline QML reads, and its bridge switches the locale. The first figure
// comes from one script function that reads a key in a loop, the second from a vector of live
// objects with one binding each, timed across setLocale. The locale is set to en beforehand, so
// the first timed switch, to ru, is a real change.
Q_IMPORT_QML_PLUGIN(TopWorkPlugin)

namespace {

// The figure per read also contains the loop step, the length lookup and the addition.
const char* const readerQml = R"(
import QtQml
import TopWork
QtObject {
    function readMany(n) {
        let length = 0
        for (let i = 0; i < n; ++i)
            length += L10n.t.habitEdited.length
        return length
    }
}
)";

// One binding per object, as a label showing a catalogue text has.
const char* const holderQml = R"(
import QtQml
import TopWork
QtObject { property string text: L10n.t.habitEdited }
)";

constexpr int scriptReads = 20000;
constexpr int bindingCount = 2000;
constexpr int runs = 7;

// Prints the component's errors and returns null if the source does not compile or the object
// cannot be created. The caller owns the object, which outlives the local component.
std::unique_ptr<QObject> create(QQmlEngine& engine, const char* source) {
    QQmlComponent component(&engine);
    component.setData(source, QUrl(QStringLiteral("qrc:/bench/inline.qml")));
    std::unique_ptr<QObject> object(component.create());
    if (!object)
        std::fprintf(stderr, "%s\n", qUtf8Printable(component.errorString()));
    return object;
}

} // namespace

int main(int argc, char* argv[]) {
    // The platform plugin is picked while QGuiApplication is constructed, so this has to come
    // first; it overrides a value from the environment.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    TestHooks::isUiTest = true;
    AppContext context(AppContext::Shared::from(DiFactory::theDefault(), DiFactory::storiesRepo()));
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    context.attachTo(&engine);
    L10nBridge* bridge = context.l10n();
    bridge->setLocale(QStringLiteral("en"));

    const auto reader = create(engine, readerQml);
    if (!reader)
        return 1;
    QList<double> perRead;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        QVariant length;
        // A QML function without type annotations takes and returns QVariant, and invokeMethod
        // finds it only if both are passed as such.
        QMetaObject::invokeMethod(reader.get(), "readMany", Q_RETURN_ARG(QVariant, length),
                                  Q_ARG(QVariant, scriptReads));
        perRead << double(timer.nsecsElapsed()) / scriptReads;
    }
    std::printf("script read of L10n.t.habitEdited: %.0f ns (median of %d runs of %d reads)\n",
                median(perRead), runs, scriptReads);

    std::vector<std::unique_ptr<QObject>> holders;
    // The holders must stay alive through the timing loop: a destroyed object takes its binding
    // with it, and nothing would be left to re-evaluate.
    for (int i = 0; i < bindingCount; ++i) {
        holders.push_back(create(engine, holderQml));
        if (!holders.back())
            return 1;
    }
    QList<double> perBinding;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        // Even runs switch to ru and odd ones back to en, so no run sets the locale that is
        // already in force.
        bridge->setLocale(run % 2 ? QStringLiteral("en") : QStringLiteral("ru"));
        perBinding << double(timer.nsecsElapsed()) / bindingCount;
    }
    // The last of the seven runs is number 6, an even one, so a text in the ru locale shows that
    // the bindings followed the switch.
    const QString last = holders.back()->property("text").toString();
    std::printf("binding re-evaluation on a language change: %.0f ns per binding (median of %d "
                "changes of %d bindings; last text \"%s\")\n",
                median(perBinding), runs, bindingCount, qUtf8Printable(last));
    return 0;
}
