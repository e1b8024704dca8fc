/*
 * Passes the state's signals on to a QML view and words its notices. Both ways of making a section
 * end in attach(): the full constructor calls it at once, an object made by QML calls it from
 * componentComplete(). There the sources are stored, their signals are tied to the section's own,
 * and the link and widget services go on to ActiveHabitsServices. Before that, and again once the
 * state has gone, the getters that read the state answer false or an empty message.
 */
#include "activehabitssection.h"

#include "activehabitsservices.h"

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
    // A state already set means attach() has run. Running it again would double the connections,
    // and one new habit would then be announced twice.
    if (!context || m_state)
        return;
    const std::shared_ptr<Di>& di = context->di();
    // Without a Di the section still follows the state. The null services are left unregistered,
    // and a later section can still bring them.
    attach(context->state(), context->analytics(), di ? di->linksHandler() : nullptr,
           di ? di->fgChannel() : nullptr, context->l10n());
}

// The language is looked up on each call and not kept, so a text follows a language switch as soon
// as it is read again.
QString ActiveHabitsSection::pick(const char* english, const char* russian) const {
    return QString::fromUtf8(catalogueOf(m_l10n).isRussian() ? russian : english);
}

void ActiveHabitsSection::attach(TheState* state, std::shared_ptr<Analytics> analytics,
                                 std::shared_ptr<LinksHandler> linksHandler,
                                 std::shared_ptr<FgChannel> fgChannel, L10nBridge* l10n) {
    m_state = state;
    m_analytics = std::move(analytics);
    m_l10n = l10n;
    // The title and the message are worded here, not in QML, so a language switch has to announce
    // them as changed or the bindings would keep the old text.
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

    // Registered once for the program, not per section: this section may be one of a screen
    // that closes again, and links must keep arriving after it has gone.
    ActiveHabitsServices::attach(this, m_state, m_analytics, std::move(linksHandler),
                                 std::move(fgChannel));
    // Bindings that read the section before it found its state read it again.
    Q_EMIT headerChanged();
    Q_EMIT unreadableDataNoticeChanged();
}

// The state holds one header message at a time, so this and showUpdateAvailable() are never true
// together.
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

// One paragraph for each item set aside, then a closing sentence. A store file with the path /d/a
// followed by habits without a path gives "Your data file could not be read. It was set aside
// unchanged in the file:", /d/a on its own line, a blank line, "Your habits could not be read.
// They were set aside unchanged.", a blank line and the closing sentence.
QString ActiveHabitsSection::unreadableDataMessage() const {
    if (!m_state)
        return {};
    QString message;
    for (const Repo::SetAside& item : m_state->unreadableData()) {
        if (!message.isEmpty())
            message += QStringLiteral("\n\n");
        const bool habits = item.key == StorageKeys::habits;
        // A whole store file is one thing ("it"); a list holds many ("they").
        const bool file =
            item.key == Repo::SetAside::storeFileKey || item.key == Repo::SetAside::storeBackupKey;
        if (file) {
            message += item.key == Repo::SetAside::storeFileKey
                           ? pick("Your data file could not be read.",
                                  "Не удалось прочитать файл с Вашими данными.")
                           : pick("The backup copy of your data file could not be read.",
                                  "Не удалось прочитать резервную копию файла с Вашими данными.");
            message += QLatin1Char(' ');
            message += item.path ? pick("It was set aside unchanged in the file:",
                                        "Он сохранён без изменений в файле:") +
                                       QLatin1Char('\n') + *item.path
                                 : pick("It was set aside unchanged.", "Он отложен без изменений.");
            continue;
        }
        // Any key other than the habits key and the two store keys is worded as planned habits, so
        // a new kind of set-aside data needs a branch of its own.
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
    // With nothing set aside the message stays empty, rather than being the closing sentence
    // alone.
    if (!message.isEmpty())
        message += QStringLiteral("\n\n") + pick("Everything else has been loaded as usual.",
                                                 "Всё остальное загружено как обычно.");
    return message;
}

void ActiveHabitsSection::unreadableDataNoticeShown() {
    if (m_state)
        m_state->onUnreadableDataNoticeShown();
}
