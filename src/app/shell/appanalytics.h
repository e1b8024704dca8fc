#pragma once

#include <QJSValue>
#include <QObject>
#include <QQmlEngine>

// The analytics sink for screens: events whose parameters are texts, in the order given.
class AppAnalytics : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static AppAnalytics* instance();
    static AppAnalytics* create(QQmlEngine*, QJSEngine*);

    Q_INVOKABLE void logAppOpen();
    // `parameters` is an object of texts: {action: "created"}; its members keep their order.
    Q_INVOKABLE void logEvent(const QString& name, const QJSValue& parameters = QJSValue());

private:
    AppAnalytics() = default;
};
