#pragma once

#include <QObject>

// Tells when assistive technology (a screen reader) starts or stops using the program. Items that
// make their accessible description only while it is in use, rather than each one at its start,
// hear here when to make it.
class AccessibilityWatch : public QObject {
    Q_OBJECT

public:
    // The program's one watch, made on first use on the interface thread.
    static AccessibilityWatch* instance();
    // Whether assistive technology is in use, as last heard.
    static bool active();

Q_SIGNALS:
    void activeChanged(bool active);

private:
    class Observer;

    AccessibilityWatch();
    void setActive(bool active);

    bool m_active = false;
};
