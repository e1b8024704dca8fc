#pragma once

#include "stories/docdb/docdb.h"
#include "stories/storiesrepo.h"

#include <memory>

// Stories shared between users through a document database. Everything lives below one root
// path: the stories (ordered by "timestamp", newest first) and the feature switch
// "can_create_story" that allows publishing. Until the database has answered the list is none
// and publishing is not allowed; a lost connection keeps the last answers.
class StoriesRepoCloud final : public StoriesRepo {
    Q_OBJECT
public:
    // The application's document below "/apps/".
    static inline const QString appDocumentId = QStringLiteral("top_work");
    static inline const QString rootPath = QStringLiteral("/apps/") + appDocumentId;
    static inline const QString storiesCollection = rootPath + QStringLiteral("/stories");
    static inline const QString featuresCollection = rootPath + QStringLiteral("/features_config");

    // Takes `db` over; it must not have a parent.
    explicit StoriesRepoCloud(std::unique_ptr<DocDb> db, QObject* parent = nullptr);
    ~StoriesRepoCloud() override;

    std::optional<QList<Story>> storiesList() const override { return m_stories; }
    bool canCreateStory() const override { return m_canCreate; }
    void createStory(const CreatingStory& story) override;

    // A stored document as a story; none when it has no habit name. Members of the wrong type
    // read as absent.
    static std::optional<Story> readStory(const DocDbDocument& document);
    // The document that stores `story` (its id is the document's own).
    static Json storyFields(const Story& story);

private:
    void onStories(const QList<DocDbDocument>& documents);
    void onFeatures(const QList<DocDbDocument>& documents);

    std::unique_ptr<DocDb> m_db;
    // Declared after the database, so that they stop before it goes.
    std::unique_ptr<DocDbWatch> m_storiesWatch;
    std::unique_ptr<DocDbWatch> m_featuresWatch;
    std::optional<QList<Story>> m_stories;
    bool m_canCreate = false;
};
