#pragma once

#include "platform/services.h"

#include <QJSValue>
#include <QObject>
#include <QQmlEngine>
#include <memory>

// The analytics sink for screens: events whose parameters are texts, in the order given.
class AppAnalytics : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    AppAnalytics(std::shared_ptr<Analytics> analytics, QObject* parent = nullptr);
    // The sink of the engine's context.
    static AppAnalytics* create(QQmlEngine* engine, QJSEngine*);

    Q_INVOKABLE void logAppOpen();
    // `parameters` is an object of texts: {action: "created"}; its members keep their order.
    Q_INVOKABLE void logEvent(const QString& name, const QJSValue& parameters = QJSValue());

private:
    std::shared_ptr<Analytics> m_analytics;
};
