#pragma once

#include "stories/storiesrepo.h"

#include <QAbstractListModel>
#include <QColor>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QStringList>
#include <memory>

class Navigation;
class NewHabitFlow;
class TheState;

// The stories as a list model, newest first. A list that only gained stories at its front (the
// usual case: someone published) inserts those rows, so the rows below keep their place.
class StoriesListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The stories' list belongs to Stories")
public:
    enum Role {
        StoryIdRole = Qt::UserRole + 1,
        HabitNameRole,
        HabitMotivationRole,
        CommentRole,
        UserNameRole,
        UserContactRole,
        IconColorRole,
    };

    using QAbstractListModel::QAbstractListModel;

    void setStories(const QList<Story>& stories);
    const QList<Story>& stories() const { return m_stories; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<Story> m_stories;
};

// The stories module as the screens see it: the list and whether it has arrived, whether
// publishing is allowed, publishing itself, and turning a story into a habit of one's own.
class StoriesBridge : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Stories)
    QML_SINGLETON
    Q_PROPERTY(StoriesListModel* list READ list CONSTANT)
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged)
    Q_PROPERTY(bool canCreateStory READ canCreateStory NOTIFY canCreateStoryChanged)
    // The names of the habits the user has, for the habit menu of the story form.
    Q_PROPERTY(QStringList habitNames READ habitNames NOTIFY habitNamesChanged)
public:
    // The longest texts of the story form's fields (UTF-16 units).
    static constexpr int maxHabitNameLength = 128;
    static constexpr int maxMotivationLength = 256;
    static constexpr int maxCommentLength = 256;
    static constexpr int maxUserNameLength = 128;
    static constexpr int maxUserContactLength = 128;

    StoriesBridge(std::shared_ptr<StoriesRepo> repo, TheState* state, Navigation* navigation,
                  NewHabitFlow* flow, QObject* parent = nullptr);
    ~StoriesBridge() override;
    static StoriesBridge* create(QQmlEngine* engine, QJSEngine*);

    StoriesListModel* list() const { return m_list; }
    bool loaded() const { return m_loaded; }
    bool canCreateStory() const { return m_canCreateStory; }
    QStringList habitNames() const;

    // The motivation of the habit at `index` of habitNames; empty when it has none.
    Q_INVOKABLE QString habitMotivationAt(int index) const;
    // Publishes the story when it has a habit name; false (nothing sent) otherwise.
    Q_INVOKABLE bool publish(const QString& userName, const QString& userContact,
                             const QString& habitName, const QString& habitMotivation,
                             const QString& comment);
    // Opens the habit editor for a new habit named and motivated as the story, which may also be
    // planned for later; createHabitFinished tells whether a habit was saved. False when the
    // editor could not be opened.
    Q_INVOKABLE bool onCreateHabitClicked(const QString& habitMotivation, const QString& habitName);
    // The create-story screen tells its opener how it closed.
    Q_INVOKABLE void createStoryClosed(bool published) { emit createStoryScreenClosed(published); }

    // Which of the six icon colours a story's author gets: a string hash of the author's name
    // (of the story's id when there is no name), as a remainder from 0 to 5.
    static int iconColorIndex(const Story& story);
    static QColor iconColor(const Story& story);

Q_SIGNALS:
    void loadedChanged();
    void canCreateStoryChanged();
    void habitNamesChanged();
    // A story was published from this program.
    void storyCreated();
    void createStoryScreenClosed(bool published);
    void createHabitFinished(bool saved);

private:
    std::shared_ptr<StoriesRepo> m_repo;
    QPointer<TheState> m_state;
    QPointer<Navigation> m_navigation;
    QPointer<NewHabitFlow> m_flow;
    StoriesListModel* m_list;
    bool m_loaded = false;
    bool m_canCreateStory = false;
};
