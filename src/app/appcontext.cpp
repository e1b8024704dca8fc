#include "appcontext.h"

namespace {
AppContext*& theInstance() {
    static AppContext* instance = nullptr;
    return instance;
}
} // namespace

AppContext* AppContext::instance() { return theInstance(); }

void AppContext::install(std::shared_ptr<Di> di) {
    delete theInstance();
    theInstance() = new AppContext(std::move(di));
    // QML must never take ownership of the state: the container owns it.
    if (TheState* state = theInstance()->state())
        QJSEngine::setObjectOwnership(state, QJSEngine::CppOwnership);
}

AppContext* AppContext::create(QQmlEngine*, QJSEngine*) {
    AppContext* context = instance();
    Q_ASSERT_X(context, "AppContext::create", "start-up has not installed the context");
    // The engine must not delete the shared instance.
    QJSEngine::setObjectOwnership(context, QJSEngine::CppOwnership);
    return context;
}

QString AppContext::appNameWithFlavor() const {
    return m_di ? m_di->appNameWithFlavor() : QStringLiteral("Top Work");
}

QString AppContext::versionFormatted() const { return m_di ? m_di->getVersionFormatted() : QString(); }
