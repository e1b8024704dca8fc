/*
 * Passes analytics calls from QML to the shared sink and drops them when there is none.
 */
#include "appanalytics.h"

#include "appcontext.h"

#include <QJSValueIterator>

AppAnalytics::AppAnalytics(std::shared_ptr<Analytics> analytics, QObject* parent)
    : QObject(parent)
    , m_analytics(std::move(analytics)) {}

AppAnalytics* AppAnalytics::create(QQmlEngine* engine, QJSEngine*) {
    AppContext* context = AppContext::of(engine);
    return context ? context->analyticsSink() : nullptr;
}

void AppAnalytics::logAppOpen() {
    if (m_analytics)
        m_analytics->logAppOpen();
}

void AppAnalytics::logEvent(const QString& name, const QJSValue& parameters) {
    AnalyticsParams list;
    // An omitted argument arrives as undefined, which is not an object, so the event is logged
    // with an empty list.
    if (parameters.isObject()) {
        QJSValueIterator it(parameters);
        while (it.hasNext()) {
            it.next();
            list.append({it.name(), it.value().toString()});
        }
    }
    if (m_analytics)
        m_analytics->logEvent(name, list);
}
