/*
 * Keeps one flag for whether accessibility is active, read from Qt once at construction and then
 * updated by an observer that Qt calls; a call repeating the known state emits nothing.
 */
#include "accessibilitywatch.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QPointer>

class AccessibilityWatch::Observer final : public QAccessible::ActivationObserver {
public:
    explicit Observer(AccessibilityWatch* watch)
        : m_watch(watch) {}
    void accessibilityActiveChanged(bool active) override { m_watch->setActive(active); }

private:
    AccessibilityWatch* m_watch;
};

AccessibilityWatch::AccessibilityWatch()
    : QObject(QCoreApplication::instance())
    , m_active(QAccessible::isActive()) {
    auto* observer = new Observer(this);
    QAccessible::installActivationObserver(observer);
    // The observer is no QObject and has no parent, so it is freed here, unregistered first
    // because Qt would otherwise keep calling a deleted object.
    connect(this, &QObject::destroyed, [observer] {
        QAccessible::removeActivationObserver(observer);
        delete observer;
    });
}

AccessibilityWatch* AccessibilityWatch::instance() {
    static QPointer<AccessibilityWatch> watch;
    if (!watch)
        watch = new AccessibilityWatch;
    return watch;
}

bool AccessibilityWatch::active() {
    return instance()->m_active;
}

void AccessibilityWatch::setActive(bool active) {
    if (active == m_active)
        return;
    m_active = active;
    Q_EMIT activeChanged(active);
}
