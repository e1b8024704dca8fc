#pragma once

#include "domain/dumpmanager.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQmlIntegration/qqmlintegration.h>
#include <memory>

class AppContext;

// What the backup section does: save all data as a backup, restore one after the user's
// confirmation, and say how it went. The view asks the question and shows the messages; this
// object decides everything else.
class DumpActions : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    // A restore is under way (a file dialog or the question is open): the buttons wait.
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    // The running version's name, "1.23.0", for the instruction.
    Q_PROPERTY(QString versionName READ versionName NOTIFY attached)

public:
    explicit DumpActions(QObject* parent = nullptr);
    ~DumpActions() override;

    void classBegin() override {}
    // Made by QML: works with its engine's context.
    void componentComplete() override;
    void attach(AppContext* context);

    bool busy() const { return m_busy; }
    QString versionName() const;

    // Hands a backup of every stored value to the platform, titled "Backup Top Work".
    Q_INVOKABLE void save();
    // Lets the user pick a backup; asks (askToConfirm) before anything is written.
    Q_INVOKABLE void restore();
    // The answer to askToConfirm: true only for "Continue".
    Q_INVOKABLE void answer(bool goOn);

    // The message a failed save shows; a save that failed must not look like one that worked.
    static QString saveFailedText(bool russian);

Q_SIGNALS:
    void attached();
    void busyChanged();
    // Ask the recovery question, then call answer().
    void askToConfirm();
    // Replace any message at the bottom of the window with this one.
    void message(const QString& text);

private:
    void setBusy(bool busy);

    QPointer<AppContext> m_context;
    DumpManager::Answer m_pendingAnswer;
    bool m_busy = false;
    // Callbacks that arrive after this object is gone find it expired.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
