#pragma once

#include "domain/thestate.h"
#include "platform/services.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>
#include <memory>

class L10nBridge;

// The active habits section's ties to the rest of the program: habits created anywhere, "new
// habit" links, the home-screen habit list, the panels above the list and the notice about data
// that could not be read.
class ActiveHabitsSection : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(bool showWhatsNew READ showWhatsNew NOTIFY headerChanged)
    Q_PROPERTY(bool showUpdateAvailable READ showUpdateAvailable NOTIFY headerChanged)
    Q_PROPERTY(bool hasUnreadableDataNotice READ hasUnreadableDataNotice NOTIFY
                   unreadableDataNoticeChanged)
    Q_PROPERTY(QString unreadableDataTitle READ unreadableDataTitle NOTIFY
                   unreadableDataNoticeChanged)
    Q_PROPERTY(QString unreadableDataMessage READ unreadableDataMessage NOTIFY
                   unreadableDataNoticeChanged)

public:
    // A section made by QML registers with the services of its engine's context.
    explicit ActiveHabitsSection(QObject* parent = nullptr);
    ActiveHabitsSection(TheState* state, std::shared_ptr<Analytics> analytics,
                        std::shared_ptr<LinksHandler> linksHandler,
                        std::shared_ptr<FgChannel> fgChannel, L10nBridge* l10n = nullptr,
                        QObject* parent = nullptr);

    void classBegin() override {}
    // Its engine's context is known once the object is complete.
    void componentComplete() override;

    bool showWhatsNew() const;
    bool showUpdateAvailable() const;
    bool hasUnreadableDataNotice() const;
    QString unreadableDataTitle() const;
    QString unreadableDataMessage() const;

    // The user has read the notice; it is not shown again in this run.
    Q_INVOKABLE void unreadableDataNoticeShown();

Q_SIGNALS:
    // A habit was added anywhere in the program; `message` announces it.
    void habitCreated(qint64 habitId, const QString& message);
    // A link asks for a new habit; the editor is to be opened with `name`, a text or null.
    void newHabitRequested(const QVariant& name);
    void headerChanged();
    void unreadableDataNoticeChanged();

private:
    void attach(TheState* state, std::shared_ptr<Analytics> analytics,
                std::shared_ptr<LinksHandler> linksHandler, std::shared_ptr<FgChannel> fgChannel,
                L10nBridge* l10n);
    QString pick(const char* english, const char* russian) const;

    QPointer<L10nBridge> m_l10n;
    QPointer<TheState> m_state;
    std::shared_ptr<Analytics> m_analytics;
};
