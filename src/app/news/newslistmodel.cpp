/*
 * Serves the news entries that the features in force allow as list rows, and carries out what a
 * row's button or a link in its text asks for. A model made by QML finds its services in
 * componentComplete and passes them to attach, which stores them, connects to the state and the
 * catalogue, and fills the rows through refresh. data and activate read the same m_entries by row
 * number, so a row always acts on the entry it shows. A change of language only repaints labels,
 * while a feature switch that alters the set of entries resets the model.
 */
#include "newslistmodel.h"

#include "appcontext.h"
#include "domain/thestate.h"
#include "habits/newhabitflow.h"
#include "news/newscallbacks.h"
#include "shell/l10nbridge.h"
#include "shell/navigation.h"
#include "startup/logutil.h"

#include <QQmlEngine>

NewsListModel::NewsListModel(QObject* parent)
    : QAbstractListModel(parent) {}

void NewsListModel::componentComplete() {
    // Callbacks attached by hand beforehand win over the engine's context.
    if (m_callbacks)
        return;
    AppContext* app = AppContext::of(this);
    if (!app)
        return;
    attach(app->shared().newsCallbacks, app->state(), app->l10n(), app);
}

void NewsListModel::attach(std::shared_ptr<NewsCallbacks> callbacks, TheState* state,
                           L10nBridge* l10n, AppContext* app) {
    m_callbacks = std::move(callbacks);
    m_state = state;
    m_l10n = l10n;
    m_app = app;
    // A developer may switch a feature while the screen is open.
    if (m_state)
        connect(m_state, &TheState::changed, this, &NewsListModel::refresh);
    if (m_l10n)
        connect(m_l10n, &L10nBridge::changed, this, [this] {
            // Only labels depend on the language, so one range over all rows with LabelRole is
            // enough. An empty list has no last row to name: its range would end at -1.
            if (!m_entries.isEmpty())
                Q_EMIT dataChanged(index(0), index(int(m_entries.size()) - 1), {LabelRole});
        });
    refresh();
}

void NewsListModel::refresh() {
    QList<NewsEntry> shown = m_callbacks ? shownNewsEntries(*m_callbacks) : QList<NewsEntry>();
    // The kinds, in order, stand for the whole list: two lists with equal kinds count as the same,
    // and no view is told of a difference in another field.
    const auto kinds = [](const QList<NewsEntry>& entries) {
        QStringList names;
        for (const NewsEntry& entry : entries)
            names.append(entry.kind);
        return names;
    };
    // Most changes of the state are changes of habits: the list stays as it is.
    if (kinds(shown) == kinds(m_entries))
        return;
    beginResetModel();
    m_entries = std::move(shown);
    endResetModel();
}

// Without a catalogue this is false, so a label with two forms shows its English one.
bool NewsListModel::ru() const {
    return m_l10n && m_l10n->isRussian();
}

int NewsListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant NewsListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= m_entries.size())
        return {};
    const NewsEntry& entry = m_entries.at(index.row());
    switch (role) {
    case KindRole:
        return entry.kind;
    case TextRole:
        return entry.text;
    case RichTextRole:
        return entry.richText();
    case PictureRole:
        return entry.pictureUrl();
    case IconRole:
        return entry.icon;
    case LabelRole:
        return entry.label(ru());
    case ButtonColorRole:
        return entry.color;
    case AuthorsRole:
        return entry.authors;
    default:
        return {};
    }
}

QHash<int, QByteArray> NewsListModel::roleNames() const {
    return {{KindRole, "kind"},
            {TextRole, "text"},
            {RichTextRole, "richText"},
            {PictureRole, "picture"},
            {IconRole, "icon"},
            {LabelRole, "label"},
            {ButtonColorRole, "buttonColor"},
            {AuthorsRole, "authors"}};
}

bool NewsListModel::activate(int row) {
    if (row < 0 || row >= m_entries.size()) {
        LogUtil::d(QStringLiteral("News: no entry %1").arg(row));
        return false;
    }
    const NewsEntry& entry = m_entries.at(row);
    Navigation* navigation = m_app ? m_app->navigation() : nullptr;
    switch (entry.action) {
    // An action that needs navigation gives false when the context or its navigation is missing.
    case NewsEntry::Action::OpenRoute:
        return navigation && navigation->open(entry.argument);
    case NewsEntry::Action::NewFutureHabit:
        return navigation && navigation->open(QStringLiteral("/future_habits"));
    case NewsEntry::Action::LaunchUrl:
        if (!m_callbacks)
            return false;
        // The result says that the question was put, not that the address was opened.
        m_callbacks->askToLaunchUrl(entry.argument);
        return true;
    case NewsEntry::Action::NewHabit: {
        // The flow lives as long as its engine, so that the editor's answer still finds it.
        QQmlEngine* engine = qmlEngine(this);
        // qmlTypeId gives -1 for an unregistered type. Going through the engine's singleton
        // reaches the same flow object that QML uses, instead of making a second one.
        const int type = qmlTypeId("TopWork", 1, 0, "NewHabitFlow");
        NewHabitFlow* flow =
            engine && type >= 0 ? engine->singletonInstance<NewHabitFlow*>(type) : nullptr;
        return flow && flow->start(entry.argument);
    }
    }
    return false;
}

void NewsListModel::openLink(const QString& href) {
    if (!m_callbacks)
        return;
    // The prefix is cut off, so the mail callback gets what follows its seven characters; any
    // other link is passed on whole.
    static const QString mailto = QStringLiteral("mailto:");
    if (href.startsWith(mailto))
        m_callbacks->askToSendEmail(href.mid(mailto.size()));
    else
        m_callbacks->askToLaunchUrl(href);
}
