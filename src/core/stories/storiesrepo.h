#pragma once

#include <QList>
#include <QObject>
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

// Where stories are kept. Each of its three streams is a current value and a signal for every
// new one; the observe functions call an observer with the current value (when there is one) and
// then with every new value for as long as the observer's context object lives.
class StoriesRepo : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The stories, newest first; none until a list has arrived.
    virtual std::optional<QList<Story>> storiesList() const = 0;
    // Whether publishing is allowed.
    virtual bool canCreateStory() const = 0;
    // Publishes a story, without waiting for it to be stored.
    virtual void createStory(const CreatingStory& story) = 0;

    void observeStoriesList(const QObject* context,
                            std::function<void(const QList<Story>&)> observer);
    // One call per story published through this repository.
    void observeStoryCreated(const QObject* context, std::function<void()> observer);
    void observeCanCreateStory(const QObject* context, std::function<void(bool)> observer);

Q_SIGNALS:
    void storiesListChanged(const QList<Story>& stories);
    void storyCreated();
    void canCreateStoryChanged(bool canCreate);
};

// Stories in memory for the run of the program: the desktop builds and the interface tests.
class StoriesRepoLocal final : public StoriesRepo {
    Q_OBJECT
public:
    using StoriesRepo::StoriesRepo;

    std::optional<QList<Story>> storiesList() const override { return m_stories; }
    bool canCreateStory() const override { return true; }
    void createStory(const CreatingStory& story) override;

private:
    QList<Story> m_stories;
};
