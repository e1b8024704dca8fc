#pragma once

#include "domain/repo.h"
#include "domain/thestate.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QStringList>
#include <QtQmlIntegration/qqmlintegration.h>
#include <memory>

// What the developer screen does: switch feature flags while the program runs, force the main
// screen's messages, bring back the one-time hints and prompts and run the review request. Only a
// development build accepts any of it.
class DebugActions : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(bool developmentBuild READ isDevelopmentBuild NOTIFY attached)
    // Every flag's name, in the order the screen lists them.
    Q_PROPERTY(QStringList featureNames READ featureNames CONSTANT)

public:
    explicit DebugActions(QObject* parent = nullptr);
    void attach(TheState* state, std::shared_ptr<Repo> repo);

    void classBegin() override {}
    // Made by QML: works on its engine's state and store.
    void componentComplete() override;

    bool isDevelopmentBuild() const;
    static QStringList featureNames();

    // False, changing nothing, in a release build or for a name that is no flag.
    Q_INVOKABLE bool setFeatureOn(const QString& name, bool value);
    Q_INVOKABLE void showWhatsNew();
    Q_INVOKABLE void showUpdateAvailable();
    // The habit background hint is shown again.
    Q_INVOKABLE void resetHabitBackgroundHint();
    // The rate-us prompt starts over.
    Q_INVOKABLE void resetRateUs();
    // Runs a step click of a throw-away habit with four done steps, which asks for a review.
    Q_INVOKABLE void requestInAppReview();

    // The throw-away habit of requestInAppReview(): in no list, started today.
    static Habit reviewHabit();

Q_SIGNALS:
    void attached();

private:
    bool allowed(const char* action) const;

    QPointer<TheState> m_state;
    std::shared_ptr<Repo> m_repo;
};
