#pragma once

#include "startup/di.h"

#include <QObject>
#include <QQmlEngine>

// Application-wide facts for every screen: the name shown in the window title and the version.
class AppContext : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(App)
    QML_SINGLETON
    Q_PROPERTY(QString appNameWithFlavor READ appNameWithFlavor CONSTANT)
    Q_PROPERTY(QString versionFormatted READ versionFormatted CONSTANT)
    // The central state every screen reads and changes data through (owned by the container).
    Q_PROPERTY(TheState* state READ state CONSTANT)
public:
    // The instance built by start-up; QML gets this one.
    static AppContext* instance();
    static void install(std::shared_ptr<Di> di);
    static AppContext* create(QQmlEngine*, QJSEngine*);

    QString appNameWithFlavor() const;
    QString versionFormatted() const;
    std::shared_ptr<Di> di() const { return m_di; }
    TheState* state() const { return m_di ? m_di->theState.get() : nullptr; }

private:
    explicit AppContext(std::shared_ptr<Di> di) : m_di(std::move(di)) {}
    std::shared_ptr<Di> m_di;
};
