/*
 * Links the story repository, the habits and the navigation to QML. Stories arrive through the
 * repository's observers and go into StoriesListModel, which serves them as roles; publish sends a
 * new story the other way. Creating a habit from a story opens the editor through Navigation, and
 * its answer goes to NewHabitFlow before QML is told. The repository, state and navigation may
 * each be null, and the methods that need them then return false or an empty value.
 */
#include "storiesbridge.h"

#include "appcontext.h"
#include "domain/thestate.h"
#include "entity/gradients.h"
#include "habits/newhabitflow.h"
#include "shell/navigation.h"
#include "startup/logutil.h"

void StoriesListModel::setStories(const QList<Story>& stories) {
    const qsizetype added = stories.size() - m_stories.size();
    // Stories put in front of an unchanged list are inserted; anything else starts afresh.
    if (added > 0 && std::equal(m_stories.cbegin(), m_stories.cend(), stories.cbegin() + added)) {
        beginInsertRows(QModelIndex(), 0, int(added - 1));
        m_stories = stories;
        endInsertRows();
        return;
    }
    // An equal list emits nothing, so views are not rebuilt for it.
    if (stories == m_stories)
        return;
    beginResetModel();
    m_stories = stories;
    endResetModel();
}

int StoriesListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_stories.size());
}

QVariant StoriesListModel::data(const QModelIndex& index, int role) const {
    // Turns away indexes of another model, rows out of range and indexes with a parent, so at()
    // below gets a valid row.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Story& story = m_stories.at(index.row());
    switch (role) {
    case StoryIdRole:
        return story.id;
    case HabitNameRole:
        return story.habitName;
    case HabitMotivationRole:
        // An absent optional text is served as an empty string, so delegates cannot tell missing
        // from empty.
        return story.habitMotivation.value_or(QString());
    case CommentRole:
        return story.comment.value_or(QString());
    case UserNameRole:
        return story.userName.value_or(QString());
    case UserContactRole:
        return story.userContact.value_or(QString());
    case IconColorRole:
        return StoriesBridge::iconColor(story);
    default:
        return {};
    }
}

QHash<int, QByteArray> StoriesListModel::roleNames() const {
    return {{StoryIdRole, "storyId"},
            {HabitNameRole, "habitName"},
            {HabitMotivationRole, "habitMotivation"},
            {CommentRole, "comment"},
            {UserNameRole, "userName"},
            {UserContactRole, "userContact"},
            {IconColorRole, "iconColor"}};
}

StoriesBridge::StoriesBridge(std::shared_ptr<StoriesRepo> repo, TheState* state,
                             Navigation* navigation, NewHabitFlow* flow, QObject* parent)
    : QObject(parent)
    , m_repo(std::move(repo))
    , m_state(state)
    , m_navigation(navigation)
    , m_flow(flow)
    , m_list(new StoriesListModel(this)) {
    // The list belongs to the bridge as its child; stating C++ ownership keeps the QML engine from
    // collecting it.
    QJSEngine::setObjectOwnership(m_list, QJSEngine::CppOwnership);
    // The names are read from the state on demand, so every change of the state is passed on
    // without checking whether a name changed.
    if (m_state)
        connect(m_state, &TheState::changed, this, &StoriesBridge::habitNamesChanged);
    // Without a repository no observer is set: the list stays empty and loadedChanged is not
    // emitted.
    if (!m_repo)
        return;
    m_repo->observeStoriesList(this, [this](const QList<Story>& stories) {
        m_list->setStories(stories);
        // The first list marks the stories as loaded, even an empty one, and only after the model
        // holds it, so listeners find the rows in place.
        if (!m_loaded) {
            m_loaded = true;
            emit loadedChanged();
        }
    });
    m_repo->observeCanCreateStory(this, [this](bool canCreate) {
        if (canCreate == m_canCreateStory)
            return;
        m_canCreateStory = canCreate;
        emit canCreateStoryChanged();
    });
    m_repo->observeStoryCreated(this, [this] { emit storyCreated(); });
}

StoriesBridge::~StoriesBridge() = default;

StoriesBridge* StoriesBridge::create(QQmlEngine* engine, QJSEngine*) {
    AppContext* context = AppContext::of(engine);
    const std::shared_ptr<Di> di = context ? context->di() : nullptr;
    Navigation* navigation = context ? context->navigation() : nullptr;
    TheState* state = di ? di->theState.get() : nullptr;
    // Each engine owns its own instance (and its flow); the repository outlives them all.
    auto* bridge = new StoriesBridge(context ? context->shared().storiesRepo : nullptr, state,
                                     navigation, nullptr);
    // The flow is a child of the bridge, so the bridge has to exist first; that is why the
    // constructor was given a null flow.
    bridge->m_flow = new NewHabitFlow(state, navigation, di ? di->analytics() : nullptr, bridge);
    return bridge;
}

QStringList StoriesBridge::habitNames() const {
    QStringList names;
    if (m_state) {
        for (const Habit& habit : m_state->habitsToShow())
            names.append(habit.name());
    }
    return names;
}

// The index counts in the order of habitNames, as both read habitsToShow. It fits only while the
// state is unchanged since the names were read; out of range gives an empty text.
QString StoriesBridge::habitMotivationAt(int index) const {
    if (!m_state || index < 0 || index >= m_state->habitsToShow().size())
        return QString();
    return m_state->habitsToShow().at(index).motivation().value_or(QString());
}

// True means that createStory returned without throwing; storyCreated comes separately, from the
// repository's observer. A story that cannot be sent, a null repository or a standard exception
// gives false, and the exception does not reach QML.
bool StoriesBridge::publish(const QString& userName, const QString& userContact,
                            const QString& habitName, const QString& habitMotivation,
                            const QString& comment) {
    const CreatingStory story{userName, userContact, habitName, habitMotivation, comment};
    if (!story.canSend() || !m_repo)
        return false;
    try {
        m_repo->createStory(story);
    } catch (const std::exception& e) {
        LogUtil::d(QStringLiteral("Story not published: %1").arg(QString::fromUtf8(e.what())));
        return false;
    }
    return true;
}

bool StoriesBridge::onCreateHabitClicked(const QString& habitMotivation, const QString& habitName) {
    if (!m_navigation)
        return false;
    const auto orNone = [](const QString& text) {
        return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
    };
    // This method takes the motivation first, but forNew takes the name first, so the order is
    // swapped here.
    const SaveHabitArgs args =
        SaveHabitArgs::forNew(orNone(habitName), orNone(habitMotivation), true);
    // The editor can close after this bridge is gone, for example with its engine; the guarded
    // pointer is then null and the answer is dropped.
    QPointer<StoriesBridge> self(this);
    // The returned value only says whether the editor opened; the outcome follows later through
    // createHabitFinished.
    return m_navigation->pushSaveHabit(args, [self](const EditHabitResult& result) {
        if (!self)
            return;
        // The flow gets the result before the signal, so listeners run after it has been applied.
        // The signal is sent even without a flow.
        if (self->m_flow)
            self->m_flow->applyResult(result);
        emit self->createHabitFinished(result.habit.has_value());
    });
}

int StoriesBridge::iconColorIndex(const Story& story) {
    // Stories under the same user name share a colour; only a story without a name falls back to
    // its id.
    const QString& key = story.userName ? *story.userName : story.id;
    // A 32-bit polynomial hash of the UTF-16 units: the same on every run and every machine,
    // which the library's seeded hash is not.
    qint32 hash = 0;
    // The arithmetic is unsigned because signed overflow is undefined, while unsigned wraps. "ab"
    // gives 97 * 31 + 98 = 3105.
    for (const QChar unit : key)
        hash = qint32(quint32(hash) * 31u + unit.unicode());
    const int count = int(RAINBOW.size());
    // The remainder of a negative hash is negative, so the count is added before a second
    // remainder: with 7 colours, -10 gives -3, then 4. RAINBOW must not be empty.
    return ((hash % count) + count) % count;
}

QColor StoriesBridge::iconColor(const Story& story) {
    return QColor::fromRgba(RAINBOW[size_t(iconColorIndex(story))]);
}
