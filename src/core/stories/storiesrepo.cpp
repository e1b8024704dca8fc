#include "storiesrepo.h"

#include "startup/testhooks.h"

namespace {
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

void StoriesRepoLocal::observeStoriesList(std::function<void(const QList<Story>&)> observer) {
    if (!observer)
        return;
    observer(m_stories);
    m_listObservers.append(std::move(observer));
}

void StoriesRepoLocal::observeStoryCreated(std::function<void()> observer) {
    if (observer)
        m_createdObservers.append(std::move(observer));
}

void StoriesRepoLocal::observeCanCreateStory(std::function<void(bool)> observer) {
    if (observer)
        observer(true);
}

void StoriesRepoLocal::createStory(const CreatingStory& story) {
    m_stories.prepend(story.toStory(QStringLiteral("id_%1").arg(m_stories.size())));
    // Copies: an observer may add another observer while it is called.
    const auto listObservers = m_listObservers;
    for (const auto& observer : listObservers)
        observer(m_stories);
    const auto createdObservers = m_createdObservers;
    for (const auto& observer : createdObservers)
        observer();
}
