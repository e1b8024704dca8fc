#include "activehabitssection.h"

#include "appcontext.h"
#include "domain/repo.h"
#include "l10nbridge.h"
#include "startup/logutil.h"

#include <exception>

ActiveHabitsSection::ActiveHabitsSection(QObject* parent)
    : QObject(parent) {}

ActiveHabitsSection::ActiveHabitsSection(TheState* state, std::shared_ptr<Analytics> analytics,
                                         std::shared_ptr<LinksHandler> linksHandler,
                                         std::shared_ptr<FgChannel> fgChannel, L10nBridge* l10n,
                                         QObject* parent)
    : QObject(parent) {
    attach(state, std::move(analytics), std::move(linksHandler), std::move(fgChannel), l10n);
}

void ActiveHabitsSection::componentComplete() {
    const AppContext* context = AppContext::of(this);
    if (!context || m_state)
        return;
    const std::shared_ptr<Di>& di = context->di();
    attach(context->state(), context->analytics(), di ? di->linksHandler() : nullptr,
           di ? di->fgChannel() : nullptr, context->l10n());
}

QString ActiveHabitsSection::pick(const char* english, const char* russian) const {
    return QString::fromUtf8(catalogueOf(m_l10n).isRussian() ? russian : english);
}

void ActiveHabitsSection::attach(TheState* state, std::shared_ptr<Analytics> analytics,
                                 std::shared_ptr<LinksHandler> linksHandler,
                                 std::shared_ptr<FgChannel> fgChannel, L10nBridge* l10n) {
    m_state = state;
    m_analytics = std::move(analytics);
    m_l10n = l10n;
    if (m_l10n)
        connect(m_l10n, &L10nBridge::changed, this,
                &ActiveHabitsSection::unreadableDataNoticeChanged);
    if (!m_state)
        return;
    connect(m_state, &TheState::changed, this, &ActiveHabitsSection::headerChanged);
    connect(m_state, &TheState::unreadableDataNoticeChanged, this,
            &ActiveHabitsSection::unreadableDataNoticeChanged);
    connect(m_state, &TheState::habitCreated, this, [this](const Habit& habit) {
        Q_EMIT habitCreated(habit.id(), pick("Habit created", "Привычка создана"));
    });

    if (linksHandler) {
        // The handler may call long after this section has gone.
        QPointer<ActiveHabitsSection> self(this);
        linksHandler->init([self](std::optional<QString> name) {
            if (!self)
                return;
            if (self->m_analytics)
                self->m_analytics->logEvent(
                    QStringLiteral("linkNewHabit"),
                    {{QStringLiteral("newHabitName"), name.value_or(QStringLiteral("null"))}});
            Q_EMIT self->newHabitRequested(name ? QVariant(*name) : QVariant::fromValue(nullptr));
        });
    }

    if (fgChannel) {
        QPointer<TheState> theState(m_state);
        fgChannel->init(
            // The desktop builds have no background entry for the native side to start.
            [] { return qint64(0); },
            [theState] { return theState ? theState->activeHabits() : QList<Habit>(); },
            [theState](qint64 habitId, bool onlyIncrement) {
                if (!theState)
                    return;
                try {
                    theState->trackHabitCurrentStep(habitId, onlyIncrement);
                } catch (const std::exception& e) {
                    LogUtil::d(QStringLiteral("trackHabitCurrentStep failed: ") +
                               QString::fromUtf8(e.what()));
                }
            });
        m_state->setOnHabitsListUpdated([fgChannel] { fgChannel->updateHabitsListWidgets(); });
        fgChannel->updateHabitsListWidgets();
    }
}

bool ActiveHabitsSection::showWhatsNew() const {
    return m_state && m_state->headerMessage() == HeaderMessage::WHATS_NEW;
}

bool ActiveHabitsSection::showUpdateAvailable() const {
    return m_state && m_state->headerMessage() == HeaderMessage::UPDATE_AVAILABLE;
}

bool ActiveHabitsSection::hasUnreadableDataNotice() const {
    return m_state && m_state->hasUnreadableData();
}

QString ActiveHabitsSection::unreadableDataTitle() const {
    return pick("Some data could not be read", "Часть данных не удалось прочитать");
}

QString ActiveHabitsSection::unreadableDataMessage() const {
    if (!m_state)
        return {};
    QString message;
    for (const Repo::SetAside& item : m_state->unreadableData()) {
        if (!message.isEmpty())
            message += QStringLiteral("\n\n");
        const bool habits = item.key == StorageKeys::habits;
        message += habits ? pick("Your habits could not be read.",
                                 "Не удалось прочитать Ваши привычки.")
                          : pick("Your planned habits could not be read.",
                                 "Не удалось прочитать Ваши запланированные привычки.");
        message += QLatin1Char(' ');
        message += item.path
                       ? pick("They were set aside unchanged in the file:",
                              "Они сохранены без изменений в файле:") +
                             QLatin1Char('\n') + *item.path
                       : pick("They were set aside unchanged.", "Они отложены без изменений.");
    }
    if (!message.isEmpty())
        message += QStringLiteral("\n\n") +
                   pick("Everything else has been loaded as usual.",
                        "Всё остальное загружено как обычно.");
    return message;
}

void ActiveHabitsSection::unreadableDataNoticeShown() {
    if (m_state)
        m_state->onUnreadableDataNoticeShown();
}
