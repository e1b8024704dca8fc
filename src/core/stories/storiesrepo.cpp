/*
 * Turns a filled-in form into a story, connects observers to the repository's streams and keeps
 * the in-memory list. Observers of the list and of the permission get the current value during the
 * call and later ones by signal; creation has no current value to give.
 */
#include "storiesrepo.h"

#include "startup/testhooks.h"

namespace {
// Text of blanks only counts as not given.
std::optional<QString> trimmedOrNone(const QString& text) {
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed);
}
} // namespace

Story CreatingStory::toStory(const QString& id) const {
    return Story{id,
                 TestHooks::dateTimeNow().toMSecsSinceEpoch(),
                 trimmedOrNone(userName),
                 trimmedOrNone(userContact),
                 habitName.trimmed(),
                 trimmedOrNone(habitMotivation),
                 trimmedOrNone(comment)};
}

void StoriesRepo::observeStoriesList(const QObject* context,
                                     std::function<void(const QList<Story>&)> observer) {
    if (!context || !observer)
        return;
    if (const std::optional<QList<Story>> current = storiesList())
        observer(*current);
    connect(this, &StoriesRepo::storiesListChanged, context, std::move(observer));
}

void StoriesRepo::observeStoryCreated(const QObject* context, std::function<void()> observer) {
    if (context && observer)
        connect(this, &StoriesRepo::storyCreated, context, std::move(observer));
}

void StoriesRepo::observeCanCreateStory(const QObject* context,
                                        std::function<void(bool)> observer) {
    if (!context || !observer)
        return;
    observer(canCreateStory());
    connect(this, &StoriesRepo::canCreateStoryChanged, context, std::move(observer));
}

void StoriesRepoLocal::createStory(const CreatingStory& story) {
    // The number is the list's size before the insertion: id_0, then id_1. Ids stay unique as long
    // as stories are never removed.
    m_stories.prepend(story.toStory(QStringLiteral("id_%1").arg(m_stories.size())));
    emit storiesListChanged(m_stories);
    // Emitted last, so its observers find the story already listed.
    emit storyCreated();
}
