#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QVariantList>

class L10nBridge;

// The sample habits for views that show what a habit looks like without touching the user's
// data: the density preview, the demo picture, interface tests.
class DemoHabitsSource : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(DemoHabits)
    QML_SINGLETON

public:
    explicit DemoHabitsSource(L10nBridge* l10n, QObject* parent = nullptr)
        : QObject(parent)
        , m_l10n(l10n) {}
    static DemoHabitsSource* create(QQmlEngine* engine, QJSEngine*);

    // The samples in the language of the catalogue in force, dated from today, with fresh
    // negative ids on every call.
    Q_INVOKABLE QVariantList habits() const;

private:
    QPointer<L10nBridge> m_l10n;
};
