/*
 * Serves stories from a document database through two live watches: one follows the stories by
 * descending timestamp, the other a single feature document that decides whether publishing is
 * allowed. Each snapshot is turned into plain values, compared with those held and announced only
 * when they differ. A created story is just handed to the database; it joins the list when a later
 * snapshot brings it.
 */
#include "storiesrepocloud.h"

#include "startup/logutil.h"

namespace {

// A missing member and one of another type both read as none.
std::optional<QString> optionalString(const Json& fields, const char* key) {
    const Json* value = JsonRead::find(fields, key);
    if (!value || !value->is_string())
        return std::nullopt;
    return QString::fromStdString(value->get<std::string>());
}

Json stringOrNull(const std::optional<QString>& text) {
    return text ? Json(text->toStdString()) : Json(nullptr);
}

} // namespace

StoriesRepoCloud::StoriesRepoCloud(std::unique_ptr<DocDb> db, QObject* parent)
    : StoriesRepo(parent)
    , m_db(std::move(db)) {
    // Without a database no watch starts, so no list or permission ever arrives.
    if (!m_db)
        return;
    DocDbQuery stories;
    stories.collection = storiesCollection;
    stories.orderByDescending = QStringLiteral("timestamp");
    m_storiesWatch = m_db->watch(stories);
    connect(m_storiesWatch.get(), &DocDbWatch::snapshot, this, &StoriesRepoCloud::onStories);

    DocDbQuery features;
    features.collection = featuresCollection;
    features.whereField = QStringLiteral("name");
    features.whereValue = "can_create_story";
    features.limit = 1;
    m_featuresWatch = m_db->watch(features);
    connect(m_featuresWatch.get(), &DocDbWatch::snapshot, this, &StoriesRepoCloud::onFeatures);
}

// Ends both watches before any member is destroyed, so they do not depend on the order of the
// members.
StoriesRepoCloud::~StoriesRepoCloud() {
    m_storiesWatch.reset();
    m_featuresWatch.reset();
}

// Only the id and the habit name are required; a document lacking either is skipped, while other
// unusable fields just stay empty.
std::optional<Story> StoriesRepoCloud::readStory(const DocDbDocument& document) {
    if (!document.fields.is_object() || document.id.isEmpty())
        return std::nullopt;
    const std::optional<QString> habitName = optionalString(document.fields, "habitName");
    if (!habitName)
        return std::nullopt;
    std::optional<qint64> timestamp;
    if (const Json* value = JsonRead::find(document.fields, "timestamp")) {
        // A timestamp such as 1.5 or "12" is ignored, and one that asInt64 rejects by throwing is
        // too; the story is kept without a time.
        if (value->is_number_integer()) {
            try {
                timestamp = JsonRead::asInt64(*value, "timestamp");
            } catch (const std::exception&) {
            }
        }
    }
    return Story{document.id,
                 timestamp,
                 optionalString(document.fields, "userName"),
                 optionalString(document.fields, "userContact"),
                 *habitName,
                 optionalString(document.fields, "habitMotivation"),
                 optionalString(document.fields, "comment")};
}

Json StoriesRepoCloud::storyFields(const Story& story) {
    Json fields = Json::object();
    fields["timestamp"] = story.timestamp ? Json(*story.timestamp) : Json(nullptr);
    fields["habitName"] = story.habitName.toStdString();
    fields["habitMotivation"] = stringOrNull(story.habitMotivation);
    fields["comment"] = stringOrNull(story.comment);
    fields["userName"] = stringOrNull(story.userName);
    fields["userContact"] = stringOrNull(story.userContact);
    return fields;
}

void StoriesRepoCloud::createStory(const CreatingStory& story) {
    // Nothing without a habit name is ever stored: no reader could show it.
    if (!m_db || !story.canSend()) {
        LogUtil::d(QStringLiteral("StoriesRepoCloud: a story without a habit name is not sent"));
        return;
    }
    // The id is the database's; the fields are what every reader sees.
    m_db->add(storiesCollection, storyFields(story.toStory(QString())));
    emit storyCreated();
}

void StoriesRepoCloud::onStories(const QList<DocDbDocument>& documents) {
    QList<Story> stories;
    stories.reserve(documents.size());
    for (const DocDbDocument& document : documents) {
        if (std::optional<Story> story = readStory(document))
            stories.append(std::move(*story));
    }
    // A change may touch only fields that readStory does not read; the observers are then left
    // alone.
    if (m_stories == stories)
        return;
    m_stories = stories;
    emit storiesListChanged(stories);
}

void StoriesRepoCloud::onFeatures(const QList<DocDbDocument>& documents) {
    // Publishing needs a boolean true: no document, a missing value or the text "true" all leave
    // it off.
    bool canCreate = false;
    if (!documents.isEmpty() && documents.front().fields.is_object()) {
        const Json* value = JsonRead::find(documents.front().fields, "value");
        canCreate = value && value->is_boolean() && value->get<bool>();
    }
    if (canCreate == m_canCreate)
        return;
    m_canCreate = canCreate;
    emit canCreateStoryChanged(canCreate);
}
