#include "thestate.h"

#include "entity/colorschemes.h"
#include "entity/deletable.h"
#include "jsonread.h"
#include "startup/logutil.h"

#include <QLocale>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

namespace {

// The review prompt never comes sooner than this after the click, so that it does not cover
// the step the user has just opened.
constexpr int reviewDelayMs = 2000;

// A string literal passed here would pick the bool overload, since a pointer converts to bool
// before a QString is built; wrap text in QStringLiteral.
QString q(const QString& text) {
    return QStringLiteral("q_") + text;
}
QString q(bool value) {
    return q(value ? QStringLiteral("true") : QStringLiteral("false"));
}
QString q(qint64 value) {
    return q(QString::number(value));
}

// A double reads as a real number even when whole (1.0, not 1): analytics reports group on
// the exact text.
QString q(double value) {
    QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    // For example 1.0 prints as "1" and becomes "q_1.0", while 0.75 and 1e+20 stay as printed.
    // Infinity and NaN get no suffix.
    if (std::isfinite(value) && !text.contains(QLatin1Char('.')) &&
        !text.contains(QLatin1Char('e')))
        text += QStringLiteral(".0");
    return q(text);
}

QString errorText(const std::exception& e) {
    return QString::fromUtf8(e.what());
}

} // namespace

QString TheState::headerMessageText(HeaderMessage message) {
    switch (message) {
    case HeaderMessage::UPDATE_AVAILABLE:
        return QStringLiteral("HeaderMessage.UPDATE_AVAILABLE");
    case HeaderMessage::WHATS_NEW:
        return QStringLiteral("HeaderMessage.WHATS_NEW");
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return QString();
}

TheState::TheState(std::shared_ptr<Repo> repo,
                   std::shared_ptr<NotificationsFacade> notificationsFacade,
                   PackageInfo packageInfo, std::shared_ptr<Analytics> analytics,
                   std::shared_ptr<FeatureManager> featureManager,
                   std::shared_ptr<InAppReview> inAppReview,
                   std::shared_ptr<InAppUpdate> inAppUpdate, QObject* parent)
    : QObject(parent)
    , m_repo(std::move(repo))
    , m_notificationsFacade(std::move(notificationsFacade))
    , m_packageInfo(std::move(packageInfo))
    , m_analytics(std::move(analytics))
    , m_featureManager(std::move(featureManager))
    , m_inAppReview(std::move(inAppReview))
    , m_inAppUpdate(std::move(inAppUpdate))
    , m_habitsList([this](const QList<Habit>& habits) {
        notifyListeners();
        m_repo->saveHabits(filterNotDeleted(habits));
        // Unassigned only before the first screen exists, when nothing else needs telling.
        if (m_onHabitsListUpdated)
            m_onHabitsListUpdated();
    })
    , m_futureHabitsList([this](const QList<FutureHabit>& futureHabits) {
        notifyListeners();
        m_repo->saveFutureHabits(filterNotDeleted(futureHabits));
    }) {
    // Store files copied aside when the store was opened are told once, with the lists that
    // could not be read.
    for (const DamagedStoreFile& file : m_repo->storage()->damagedFiles())
        m_unreadableData.append(Repo::SetAside{file.backup ? Repo::SetAside::storeBackupKey
                                                           : Repo::SetAside::storeFileKey,
                                               file.copy, file.error});
    // Damaged files are remembered with what the last start left untold; a list set aside now is
    // remembered by reload itself.
    const bool filesDamaged = !m_unreadableData.isEmpty();
    m_repo->storage()->onSaveStatusChanged(this, [this] {
        if (!m_disposed)
            Q_EMIT saveErrorChanged();
    });
    recallUnreadableData();
    reload();
    if (filesDamaged)
        rememberUnreadableData();
    logAppStarted();
}

namespace {

// The store's record of a notice about unreadable data that the user has not read yet.
const QString unreadableNoticeKey = QStringLiteral("unreadable_data_notice");

} // namespace

void TheState::recallUnreadableData() {
    const std::optional<QString> text = m_repo->storage()->getString(unreadableNoticeKey);
    if (!text)
        return;
    try {
        const Json items = JsonRead::parse(*text);
        if (!items.is_array())
            throw StoredFormatError("not a list");
        for (const Json& item : items) {
            if (!item.is_object())
                continue;
            Repo::SetAside setAside;
            if (const Json* key = JsonRead::find(item, "key"); key && key->is_string())
                setAside.key = QString::fromStdString(key->get<std::string>());
            if (const Json* path = JsonRead::find(item, "path"); path && path->is_string())
                setAside.path = QString::fromStdString(path->get<std::string>());
            if (const Json* error = JsonRead::find(item, "error"); error && error->is_string())
                setAside.error = QString::fromStdString(error->get<std::string>());
            const bool known = std::any_of(
                m_unreadableData.cbegin(), m_unreadableData.cend(),
                [&](const Repo::SetAside& other) {
                    return other.key == setAside.key && other.path == setAside.path;
                });
            if (!known)
                m_unreadableData.append(setAside);
        }
    } catch (const std::exception& e) {
        // A record of our own that cannot be read tells nothing: it goes.
        LogUtil::d(QStringLiteral("The pending notice about unreadable data is unreadable: %1")
                       .arg(QString::fromUtf8(e.what())));
        m_repo->storage()->remove(unreadableNoticeKey);
    }
}

void TheState::rememberUnreadableData() {
    Json items = Json::array();
    for (const Repo::SetAside& item : m_unreadableData) {
        Json entry = {{"key", item.key.toStdString()}, {"error", item.error.toStdString()}};
        if (item.path)
            entry["path"] = item.path->toStdString();
        items.push_back(std::move(entry));
    }
    m_repo->storage()->setString(
        unreadableNoticeKey,
        QString::fromStdString(items.dump(-1, ' ', false, Json::error_handler_t::replace)));
}

void TheState::reload() {
    // A list that cannot be read is kept aside by the repository and the program starts with
    // what could be read; the user is told once through the notice.
    QList<Repo::SetAside> setAside;
    Repo::HabitsOrSetAside habits = m_repo->getHabitsOrSetAside();
    if (habits.setAside)
        setAside.append(*habits.setAside);
    m_habitsList.resetItems(habits.habits);
    Repo::FutureHabitsOrSetAside futureHabits = m_repo->getFutureHabitsOrSetAside();
    if (futureHabits.setAside)
        setAside.append(*futureHabits.setAside);
    m_futureHabitsList.resetItems(futureHabits.futureHabits);
    m_repo->keepIdCountersAbove(habits.habits, futureHabits.futureHabits);

    m_expandedHabitIds.clear();
    m_showAllDatesHabitIds.clear();
    const QList<Habit> active = activeHabits();
    if (active.size() == 1)
        m_expandedHabitIds.insert(active.first().id());

    m_habitsDensityFraction = m_repo->habitsDensityFraction().get();
    m_animateFinishedHabitBackground = m_repo->animateFinishedHabitBackground().get();
    m_animateOpenCurrentStepBackground = m_repo->animateOpenCurrentStepBackground().get();

    if (m_repo->getLastShownWhatsNewVersionCode() < m_packageInfo.versionCode) {
        m_headerMessage = HeaderMessage::WHATS_NEW;
        m_repo->saveLastShownWhatsNewVersionCode(m_packageInfo.versionCode);
    }

    if (!setAside.isEmpty()) {
        m_unreadableData.append(setAside);
        rememberUnreadableData();
        Q_EMIT unreadableDataNoticeChanged();
    }

    notifyListeners();
    resetNotificationColor();
    refreshReminders();
}

// Called from the constructor only, so a reload after a restored backup logs no second start. The
// casts to qint64 pick one q() overload: a plain int would be ambiguous between bool, qint64 and
// double.
void TheState::logAppStarted() {
    m_analytics->logEvent(
        QStringLiteral("appStarted"),
        {
            {QStringLiteral("isDark"), q(getIsDark())},
            {QStringLiteral("colorSchemeIndex"), q(qint64(getColorSchemeIndex()))},
            {QStringLiteral("habitsDensityFraction"), q(m_habitsDensityFraction)},
            {QStringLiteral("habitsCount"), q(qint64(m_habitsList.items().size()))},
            {QStringLiteral("futureHabitsCount"), q(qint64(m_futureHabitsList.items().size()))},
            {QStringLiteral("animateHabitBack"), q(m_repo->animateFinishedHabitBackground().get())},
            {QStringLiteral("animateStepBack"),
             q(m_repo->animateOpenCurrentStepBackground().get())},
        });
}

void TheState::resetNotificationColor() {
    try {
        m_notificationsFacade->setNotificationsColor(
            colorSchemeAt(getColorSchemeIndex()).primary.primary);
    } catch (const std::exception& e) {
        LogUtil::d(QStringLiteral("setNotificationsColor failed: ") + errorText(e));
    }
}

void TheState::refreshReminders() {
    // Each habit on its own: one habit whose reminders cannot be scheduled must not leave every
    // habit after it without reminders.
    for (const Habit& habit : activeHabits()) {
        try {
            m_notificationsFacade->updateNotification(habit);
        } catch (const std::exception& e) {
            LogUtil::d(QStringLiteral("updateNotification failed for habit %1: ").arg(habit.id()) +
                       errorText(e));
        }
    }
}

void TheState::notifyListeners() {
    if (!m_disposed)
        Q_EMIT changed();
}

// Archived habits are left out, which also keeps refreshReminders() from scheduling them.
// Soft-deleted habits are not filtered here.
QList<Habit> TheState::activeHabits() const {
    QList<Habit> result;
    for (const Habit& habit : m_habitsList.items())
        if (!habit.archived())
            result.append(habit);
    return result;
}

QList<Habit> TheState::archivedHabits() const {
    QList<Habit> result;
    for (const Habit& habit : m_habitsList.items())
        if (habit.archived())
            result.append(habit);
    return result;
}

QVariant TheState::headerMessageValue() const {
    return m_headerMessage ? QVariant::fromValue(*m_headerMessage) : QVariant();
}

bool TheState::getIsDark() const {
    return m_repo->isDark().get();
}

int TheState::getColorSchemeIndex() const {
    // A damaged store may hold any number; one beyond int must not wrap around onto a scheme of
    // the table, but stay out of it, so that the default scheme stands in.
    const qint64 stored = m_repo->colorSchemeIndex().get();
    return int(std::clamp<qint64>(stored, std::numeric_limits<int>::min(),
                                  std::numeric_limits<int>::max()));
}

bool TheState::isFeatureOn(const Feature& feature) const {
    return m_featureManager->isFeatureOn(feature);
}

bool TheState::isFeatureNamedOn(const QString& name) const {
    const std::optional<Feature> feature = Feature::byName(name);
    return feature && isFeatureOn(*feature);
}

// Entries without a path are skipped, so this list can be empty while hasUnreadableData() is true.
QStringList TheState::unreadableDataNotice() const {
    QStringList paths;
    for (const Repo::SetAside& item : m_unreadableData)
        if (item.path)
            paths.append(*item.path);
    return paths;
}

QString TheState::saveError() const {
    return m_repo->storage()->saveError().value_or(QString());
}

bool TheState::saveNow() {
    return m_repo->storage()->flush();
}

void TheState::onUnreadableDataNoticeShown() {
    if (m_unreadableData.isEmpty())
        return;
    m_unreadableData.clear();
    m_repo->storage()->remove(unreadableNoticeKey);
    Q_EMIT unreadableDataNoticeChanged();
}

// Unlike updateHabit() and restoreHabit(), a reminder failure is only logged here and the habit is
// still added.
void TheState::addHabit(const Habit& habit) {
    try {
        m_notificationsFacade->updateNotification(habit);
    } catch (const std::exception& e) {
        LogUtil::d(QStringLiteral("updateNotification failed: ") + errorText(e));
    }
    // Marked open before it joins the list, so a listener redrawing on the list's change already
    // finds the card expanded.
    m_expandedHabitIds.insert(habit.id());
    m_habitsList.addItem(habit);
    if (!m_disposed)
        Q_EMIT habitCreated(habit);
}

bool TheState::updateHabit(const Habit& habit) {
    const std::optional<Habit> prevHabit = m_habitsList.findItem(habit.id());
    // The habit is gone (removed and cleared, or a reload replaced the list): there is nothing to
    // update, and whoever asked must not announce a change.
    if (!prevHabit) {
        LogUtil::d(QStringLiteral("updateHabit: no habit %1").arg(habit.id()));
        return false;
    }
    // A removed habit (still shown while it animates away) has had its reminders withdrawn;
    // setting them again would leave schedules nobody can cancel.
    if (!prevHabit->isDeleted() && !habit.isDeleted())
        m_notificationsFacade->updateNotification(habit, prevHabit);
    // Reached only when the reminder call did not throw; moving this line up would leave a changed
    // habit with its old reminders after a failure.
    m_habitsList.updateItem(habit);
    return true;
}

// The result is the position to hand back to restoreHabit(). With habits 5, 8, 9 in order,
// removing 8 gives afterId 5, and removing 5 gives none. A habit already soft-deleted is refused,
// so its reminders are not cancelled twice.
std::optional<TheState::RemovedHabit> TheState::removeHabit(qint64 id) {
    const std::optional<Habit> habit = m_habitsList.findItem(id);
    if (!habit || habit->isDeleted()) {
        LogUtil::d(QStringLiteral("removeHabit: no habit %1 to remove").arg(id));
        return std::nullopt;
    }
    m_notificationsFacade->cancelNotifications(*habit);
    return RemovedHabit{m_habitsList.removeItem(id)};
}

void TheState::restoreHabit(const Habit& habit, std::optional<qint64> afterId) {
    // The reminders first, as for an update: when they cannot be set, the habit stays removed
    // and the caller learns it, rather than a habit coming back that reports a failure.
    m_notificationsFacade->updateNotification(habit);
    m_habitsList.restoreItem(habit, afterId);
}

void TheState::toggleHabitExpanded(qint64 id) {
    // QSet::remove returns true when the id was present, so this one call both closes an open card
    // and tells whether to open a closed one. The set is not saved, hence the direct notification.
    if (!m_expandedHabitIds.remove(id))
        m_expandedHabitIds.insert(id);
    notifyListeners();
}

void TheState::toggleHabitShowAllDates(qint64 id) {
    if (!m_showAllDatesHabitIds.remove(id))
        m_showAllDatesHabitIds.insert(id);
    notifyListeners();
}

void TheState::trackHabitCurrentStep(qint64 habitId, bool onlyIncrement) {
    const std::optional<Habit> habit = m_habitsList.findItem(habitId);
    if (!habit)
        return;
    // Today may fall outside the habit's steps: with 30 steps only 0 to 29 are accepted, and 30 or
    // a negative step is ignored.
    const int step = habit->todayStep();
    if (step < 0 || step >= habit->stepsCount())
        return;
    if (onlyIncrement && ProgressX::isStepOpen(*habit, step))
        return;
    // Goes through updateHabit() so that reminders and saving follow the click; a reminder
    // exception passes on to the caller.
    updateHabit(habit->onStepClicked(step));
}

// Only a click that leaves the step open counts, and only when the number of open steps is a
// multiple of four: 4, 8 or 12 asks, 5 does not. Closing the fourth step and opening it again asks
// again.
void TheState::onHabitStepClicked(int step, const Habit& habit) {
    if (!ProgressX::isStepOpen(habit, step) || habit.openSteps() % 4 != 0)
        return;
    logInAppReview(QStringLiteral("triggered"));

    // The wait starts before the preparation, so a slow preparation counts against it.
    auto prepared = std::make_shared<bool>(false);
    // The flag is shared because the timer fires after this method has returned. Passing this as
    // the context drops the timer if the object is destroyed first. A preparation taking 1500 ms
    // leaves 500 ms of the wait.
    QTimer::singleShot(reviewDelayMs, Qt::PreciseTimer, this, [this, prepared] {
        if (!*prepared)
            return;
        logInAppReview(QStringLiteral("prepared"));
        bool completed = false;
        try {
            completed = m_inAppReview->showReview();
        } catch (const std::exception& e) {
            LogUtil::d(QStringLiteral("showReview failed: ") + errorText(e));
        }
        if (completed)
            logInAppReview(QStringLiteral("completed"));
    });
    // If preparation returns false or throws, the flag stays false and the timer ends without
    // showing or logging anything more.
    try {
        *prepared = m_inAppReview->prepareReview();
    } catch (const std::exception& e) {
        LogUtil::d(QStringLiteral("prepareReview failed: ") + errorText(e));
    }
}

// The actions mark how far one request got: "triggered", then "prepared", then "completed".
void TheState::logInAppReview(const QString& action) {
    m_analytics->logEvent(QStringLiteral("inAppReview"), {{QStringLiteral("action"), action}});
}

void TheState::addFutureHabit(const FutureHabit& futureHabit) {
    m_futureHabitsList.addItem(futureHabit);
    if (!m_disposed)
        Q_EMIT futureHabitCreated(futureHabit);
}

// No member mirrors this setting: getIsDark() reads the repository each time, and changed() is not
// emitted here.
void TheState::saveIsDark(bool value) {
    m_repo->isDark().set(value);
}

void TheState::saveColorSchemeIndex(int index) {
    m_repo->colorSchemeIndex().set(index);
    // Must follow the save, because the colour is looked up from the stored index.
    resetNotificationColor();
}

void TheState::setHabitsDensityFraction(double value) {
    m_habitsDensityFraction = value;
    m_repo->habitsDensityFraction().set(value);
}

// The member is what the property returns, so it is set before changed() goes out; the store is
// written last.
void TheState::saveAnimateFinishedHabitBackground(bool value) {
    m_animateFinishedHabitBackground = value;
    notifyListeners();
    m_repo->animateFinishedHabitBackground().set(value);
}

void TheState::saveAnimateOpenCurrentStepBackground(bool value) {
    m_animateOpenCurrentStepBackground = value;
    notifyListeners();
    m_repo->animateOpenCurrentStepBackground().set(value);
}

bool TheState::isReleaseBuild() const {
    // Without a feature manager the build counts as a release.
    return !m_featureManager || m_featureManager->isRelease;
}

void TheState::overrideFeatureOn(const Feature& feature, bool value) {
    m_featureManager->override(feature, value);
    // A refused override throws above, so changed() announces accepted ones only. The signal makes
    // animateExpand be read again.
    notifyListeners();
}

void TheState::onWhatsNewClosed() {
    m_headerMessage.reset();
    notifyListeners();
}

// Leaves the stored version code alone, so the real notice is not affected.
void TheState::debugShowWhatsNew() {
    m_headerMessage = HeaderMessage::WHATS_NEW;
    notifyListeners();
}

void TheState::debugShowUpdateAvailable() {
    m_headerMessage = HeaderMessage::UPDATE_AVAILABLE;
    notifyListeners();
}

void TheState::initIAU() {
    // The update service may outlive this object; a late report then goes nowhere.
    QPointer<TheState> self(this);
    m_inAppUpdate->init(
        [self] {
            if (self)
                self->onReadyToDownload();
        },
        [self] {
            if (self)
                self->onReadyToInstall();
        });
}

// With the flag on, the download waits for onDownloadUpdateClicked(); with it off, it starts at
// once. There is one header slot, so the offer replaces a what's-new message still showing.
void TheState::onReadyToDownload() {
    if (isFeatureOn(Feature::IAU_ASK_DOWNLOAD)) {
        m_headerMessage = HeaderMessage::UPDATE_AVAILABLE;
        notifyListeners();
    } else {
        m_inAppUpdate->downloadUpdate();
    }
}

void TheState::onReadyToInstall() {
    // The install offer is made once per run, whatever the store reports again.
    if (m_updateReadyToInstall)
        return;
    // Set before the signal, so a handler reading isUpdateReadyToInstall() gets true.
    m_updateReadyToInstall = true;
    Q_EMIT updateReadyToInstall();
}

void TheState::onDownloadUpdateClicked() {
    // The header is cleared only after this call returns, so an exception leaves the offer on
    // screen.
    m_inAppUpdate->downloadUpdate();
    m_headerMessage.reset();
    notifyListeners();
}

void TheState::onDownloadUpdateClosed() {
    m_headerMessage.reset();
    notifyListeners();
    m_analytics->logEvent(QStringLiteral("inAppUpdate"),
                          {{QStringLiteral("action"), QStringLiteral("download_closed")}});
}

void TheState::onInstallUpdateClicked() {
    m_inAppUpdate->installUpdate();
}

void TheState::onDumpRestored() {
    // The old reminders can only be withdrawn while the old list is still in memory, so this comes
    // before reload(). It walks all items, archived and soft-deleted ones included, and a failure
    // on one does not stop the rest.
    for (const Habit& habit : m_habitsList.items()) {
        try {
            m_notificationsFacade->cancelNotifications(habit);
        } catch (const std::exception& e) {
            LogUtil::d(QStringLiteral("cancelNotifications failed: ") + errorText(e));
        }
    }
    reload();
}

// Silences the signals guarded by the flag, but list changes are still saved and their callback
// still runs.
void TheState::dispose() {
    m_disposed = true;
}
