#include "appanalytics.h"

#include "appcontext.h"

#include <QJSValueIterator>

namespace {
std::shared_ptr<Analytics> analytics() {
    AppContext* context = AppContext::instance();
    return context && context->di() ? context->di()->analytics() : nullptr;
}
} // namespace

AppAnalytics* AppAnalytics::instance() {
    static AppAnalytics* sink = new AppAnalytics();
    return sink;
}

AppAnalytics* AppAnalytics::create(QQmlEngine*, QJSEngine*) {
    AppAnalytics* sink = instance();
    QJSEngine::setObjectOwnership(sink, QJSEngine::CppOwnership);
    return sink;
}

void AppAnalytics::logAppOpen() {
    if (auto sink = analytics())
        sink->logAppOpen();
}

void AppAnalytics::logEvent(const QString& name, const QJSValue& parameters) {
    AnalyticsParams list;
    if (parameters.isObject()) {
        QJSValueIterator it(parameters);
        while (it.hasNext()) {
            it.next();
            list.append({it.name(), it.value().toString()});
        }
    }
    if (auto sink = analytics())
        sink->logEvent(name, list);
}
