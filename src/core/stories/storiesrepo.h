#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <optional>

// A habit told about by a user.
struct Story {
    QString id;
    std::optional<qint64> timestamp;
    std::optional<QString> userName;
    std::optional<QString> userContact;
    QString habitName;
    std::optional<QString> habitMotivation;
    std::optional<QString> comment;

    friend bool operator==(const Story&, const Story&) = default;
};

// The form of a story about to be published.
struct CreatingStory {
    QString userName;
    QString userContact;
    QString habitName;
    QString habitMotivation;
    QString comment;

    bool canSend() const { return !habitName.trimmed().isEmpty(); }
    // Trimmed fields, empty ones left out, stamped with the program clock.
    Story toStory(const QString& id) const;
};

// Where stories are kept. Each observer is called with the current value at once, then on every
// change, for as long as the repository lives.
class StoriesRepo {
public:
    virtual ~StoriesRepo() = default;

    virtual void observeStoriesList(std::function<void(const QList<Story>&)> observer) = 0;
    virtual void observeStoryCreated(std::function<void()> observer) = 0;
    virtual void observeCanCreateStory(std::function<void(bool)> observer) = 0;
    virtual void createStory(const CreatingStory& story) = 0;
};

// Stories in memory for the run of the program: the desktop builds and the interface tests.
class StoriesRepoLocal final : public StoriesRepo {
public:
    void observeStoriesList(std::function<void(const QList<Story>&)> observer) override;
    void observeStoryCreated(std::function<void()> observer) override;
    void observeCanCreateStory(std::function<void(bool)> observer) override;
    void createStory(const CreatingStory& story) override;

private:
    QList<Story> m_stories;
    QList<std::function<void(const QList<Story>&)>> m_listObservers;
    QList<std::function<void()>> m_createdObservers;
};
