#pragma once

#include "domain/features.h"
#include "domain/itemslist.h"
#include "domain/notificationsfacade.h"
#include "domain/repo.h"
#include "entity/futurehabit.h"
#include "entity/habit.h"
#include "platform/env.h"
#include "platform/services.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>

// The one place every screen reads and changes the user's data through: the habit and planned
// habit lists, the display settings, the card view state of this run and the header message.
// Every change is saved, keeps the reminders in step and is announced by changed().
class TheState : public QObject {
    Q_OBJECT
    Q_PROPERTY(double habitsDensityFraction READ habitsDensityFraction NOTIFY changed)
    Q_PROPERTY(
        bool animateFinishedHabitBackground READ animateFinishedHabitBackground NOTIFY changed)
    Q_PROPERTY(
        bool animateOpenCurrentStepBackground READ animateOpenCurrentStepBackground NOTIFY changed)
    // A HeaderMessage, or null when no header is shown.
    Q_PROPERTY(QVariant headerMessage READ headerMessageValue NOTIFY changed)
    // Whether cards open and close with an animation; follows the feature flag, also when it is
    // overridden while the program runs.
    Q_PROPERTY(bool animateExpand READ animateExpand NOTIFY changed)
    Q_PROPERTY(bool isUpdateReadyToInstall READ isUpdateReadyToInstall NOTIFY updateReadyToInstall)
    Q_PROPERTY(bool hasUnreadableData READ hasUnreadableData NOTIFY unreadableDataNoticeChanged)
    Q_PROPERTY(QStringList unreadableDataNotice READ unreadableDataNotice NOTIFY
                   unreadableDataNoticeChanged)
    // Why the latest changes could not be saved; empty while everything is saved.
    Q_PROPERTY(QString saveError READ saveError NOTIFY saveErrorChanged)

public:
    enum class HeaderMessage { UPDATE_AVAILABLE, WHATS_NEW };
    Q_ENUM(HeaderMessage)

    // "HeaderMessage.UPDATE_AVAILABLE" / "HeaderMessage.WHATS_NEW"
    static QString headerMessageText(HeaderMessage message);

    // Loads everything at once and logs "appStarted". Throws SetAsideError when a stored list
    // could not be read and could not be kept aside either.
    TheState(std::shared_ptr<Repo> repo, std::shared_ptr<NotificationsFacade> notificationsFacade,
             PackageInfo packageInfo, std::shared_ptr<Analytics> analytics,
             std::shared_ptr<FeatureManager> featureManager,
             std::shared_ptr<InAppReview> inAppReview, std::shared_ptr<InAppUpdate> inAppUpdate,
             QObject* parent = nullptr);

    // Reading. The snapshots include soft-deleted records until they are cleared.
    const QList<Habit>& habitsToShow() const { return m_habitsList.items(); }
    const QList<Habit>& prevHabits() const { return m_habitsList.prevItems(); }
    QList<Habit> activeHabits() const;
    QList<Habit> archivedHabits() const;
    const QList<FutureHabit>& futureHabits() const { return m_futureHabitsList.items(); }
    const QList<FutureHabit>& prevFutureHabits() const { return m_futureHabitsList.prevItems(); }
    std::optional<Habit> findHabit(qint64 id) const { return m_habitsList.findItem(id); }
    std::optional<FutureHabit> findFutureHabit(qint64 id) const {
        return m_futureHabitsList.findItem(id);
    }
    std::optional<Habit> getPrevHabit(qint64 id) const { return m_habitsList.getPrevItem(id); }
    std::optional<FutureHabit> getPrevFutureHabit(qint64 id) const {
        return m_futureHabitsList.getPrevItem(id);
    }
    const QSet<qint64>& expandedHabitIds() const { return m_expandedHabitIds; }
    const QSet<qint64>& showAllDatesHabitIds() const { return m_showAllDatesHabitIds; }
    Q_INVOKABLE bool isHabitExpanded(qint64 id) const { return m_expandedHabitIds.contains(id); }
    Q_INVOKABLE bool isHabitShowAllDates(qint64 id) const {
        return m_showAllDatesHabitIds.contains(id);
    }
    double habitsDensityFraction() const { return m_habitsDensityFraction; }
    bool animateExpand() const { return isFeatureOn(Feature::ANIMATE_EXPAND); }
    bool animateFinishedHabitBackground() const { return m_animateFinishedHabitBackground; }
    bool animateOpenCurrentStepBackground() const { return m_animateOpenCurrentStepBackground; }
    std::optional<HeaderMessage> headerMessage() const { return m_headerMessage; }
    QVariant headerMessageValue() const;
    // Stays true once the update-ready signal came, for whoever looks later.
    bool isUpdateReadyToInstall() const { return m_updateReadyToInstall; }
    Q_INVOKABLE bool getIsDark() const;
    Q_INVOKABLE int getColorSchemeIndex() const;
    bool isFeatureOn(const Feature& feature) const;
    // The same by flag name; an unknown name is off.
    Q_INVOKABLE bool isFeatureNamedOn(const QString& name) const;
    const PackageInfo& packageInfo() const { return m_packageInfo; }

    // Stored lists that could not be read when the data was last loaded and were kept aside,
    // until the user has been told (onUnreadableDataNoticeShown).
    const QList<Repo::SetAside>& unreadableData() const { return m_unreadableData; }
    bool hasUnreadableData() const { return !m_unreadableData.isEmpty(); }
    // The side files now holding the unreadable texts (a store in memory has none).
    QStringList unreadableDataNotice() const;
    Q_INVOKABLE void onUnreadableDataNoticeShown();

    // Why the store could not save the latest changes, which are kept in memory and saved as soon
    // as the store can be written again; empty while it holds every change.
    QString saveError() const;
    // Saves pending changes now and waits for the store; false when they could not be saved
    // (saveError tells why).
    bool saveNow();

    // Where a removed habit stood, for restoreHabit.
    struct RemovedHabit {
        // The habit just before it; none when it was the first one.
        std::optional<qint64> afterId;
        bool operator==(const RemovedHabit&) const = default;
    };

    // Habits. updateHabit, removeHabit and restoreHabit throw the reminder errors
    // (NotificationScheduleError, or whatever the channel throws); the list is then unchanged.
    Q_INVOKABLE void addHabit(const Habit& habit);
    // False, with nothing changed, when there is no habit with that id.
    bool updateHabit(const Habit& habit);
    // None, with nothing changed, when there is no such habit or it is already removed.
    std::optional<RemovedHabit> removeHabit(qint64 id);
    void restoreHabit(const Habit& habit, std::optional<qint64> afterId);
    Q_INVOKABLE void reorderHabit(int from, int to) { m_habitsList.reorderItem(from, to); }
    Q_INVOKABLE void clearPrevHabits() { m_habitsList.clearPrevItems(); }
    Q_INVOKABLE void toggleHabitExpanded(qint64 id);
    Q_INVOKABLE void toggleHabitShowAllDates(qint64 id);
    // One click on today's step of a habit, from outside the habit card (home-screen list,
    // notification action). With onlyIncrement an open step stays open.
    void trackHabitCurrentStep(qint64 habitId, bool onlyIncrement);
    // Called with the habit as it is after a click; decides whether to ask for a store review.
    Q_INVOKABLE void onHabitStepClicked(int step, const Habit& habit);

    // Planned habits.
    Q_INVOKABLE void addFutureHabit(const FutureHabit& futureHabit);
    Q_INVOKABLE void updateFutureHabit(const FutureHabit& futureHabit) {
        m_futureHabitsList.updateItem(futureHabit);
    }
    std::optional<qint64> removeFutureHabit(qint64 id) { return m_futureHabitsList.removeItem(id); }
    void restoreFutureHabit(const FutureHabit& futureHabit, std::optional<qint64> afterId) {
        m_futureHabitsList.restoreItem(futureHabit, afterId);
    }
    Q_INVOKABLE void reorderFutureHabit(int from, int to) {
        m_futureHabitsList.reorderItem(from, to);
    }
    Q_INVOKABLE void clearPrevFutureHabits() { m_futureHabitsList.clearPrevItems(); }

    // Settings.
    Q_INVOKABLE void saveIsDark(bool value);
    Q_INVOKABLE void saveColorSchemeIndex(int index);
    // Saved at once, but the lists redraw only on applyHabitsDensityFraction, so that dragging
    // the density control does not relayout every card on each step.
    Q_INVOKABLE void setHabitsDensityFraction(double value);
    Q_INVOKABLE void applyHabitsDensityFraction() { notifyListeners(); }
    Q_INVOKABLE void saveAnimateFinishedHabitBackground(bool value);
    Q_INVOKABLE void saveAnimateOpenCurrentStepBackground(bool value);
    // Throws FeatureOverrideRefused in a release build, before anything changes.
    void overrideFeatureOn(const Feature& feature, bool value);

    // Header and store update.
    Q_INVOKABLE void onWhatsNewClosed();
    // A release build refuses feature overrides and closes the developer screen.
    Q_INVOKABLE bool isReleaseBuild() const;
    Q_INVOKABLE void debugShowWhatsNew();
    Q_INVOKABLE void debugShowUpdateAvailable();
    Q_INVOKABLE void initIAU();
    Q_INVOKABLE void onDownloadUpdateClicked();
    Q_INVOKABLE void onDownloadUpdateClosed();
    Q_INVOKABLE void onInstallUpdateClicked();

    // After a restored backup: withdraws the old reminders and loads everything again. Throws
    // SetAsideError as the constructor does.
    void onDumpRestored();
    // No more changed(), habitCreated() or futureHabitCreated() after this.
    void dispose();

    // Called after every save of the habit list; the later assignment replaces the earlier.
    void setOnHabitsListUpdated(std::function<void()> callback) {
        m_onHabitsListUpdated = std::move(callback);
    }

Q_SIGNALS:
    void changed();
    void habitCreated(const Habit& habit);
    void futureHabitCreated(const FutureHabit& futureHabit);
    // Emitted once per run; see isUpdateReadyToInstall() for late subscribers.
    void updateReadyToInstall();
    void unreadableDataNoticeChanged();
    void saveErrorChanged();

private:
    void notifyListeners();
    void reload();
    // The notice about unreadable data stays in the store until the user has read it: the run
    // that found the damage may end before a window showed it (a request on the command line, a
    // window closed or killed first), and the next start tells it then.
    void recallUnreadableData();
    void rememberUnreadableData();
    void logAppStarted();
    // Neither waits nor reports: a failing colour or reminder must not stop a load.
    void resetNotificationColor();
    void refreshReminders();
    void onReadyToDownload();
    void onReadyToInstall();
    void logInAppReview(const QString& action);

    std::shared_ptr<Repo> m_repo;
    std::shared_ptr<NotificationsFacade> m_notificationsFacade;
    PackageInfo m_packageInfo;
    std::shared_ptr<Analytics> m_analytics;
    std::shared_ptr<FeatureManager> m_featureManager;
    std::shared_ptr<InAppReview> m_inAppReview;
    std::shared_ptr<InAppUpdate> m_inAppUpdate;

    ItemsList<Habit> m_habitsList;
    ItemsList<FutureHabit> m_futureHabitsList;
    QSet<qint64> m_expandedHabitIds;
    QSet<qint64> m_showAllDatesHabitIds;
    double m_habitsDensityFraction = 1.0;
    bool m_animateFinishedHabitBackground = true;
    bool m_animateOpenCurrentStepBackground = true;
    std::optional<HeaderMessage> m_headerMessage;
    bool m_updateReadyToInstall = false;
    QList<Repo::SetAside> m_unreadableData;
    std::function<void()> m_onHabitsListUpdated;
    bool m_disposed = false;
};

using HeaderMessage = TheState::HeaderMessage;
