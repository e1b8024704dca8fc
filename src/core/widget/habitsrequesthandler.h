#pragma once

#include "platform/services.h"
#include "platform_plugins/methodchannel.h"

#include <QList>
#include <functional>
#include <memory>
#include <optional>

class Habit;

// Answers the home-screen list's requests ("trackHabit", "onHabitCurrentStepClicked",
// "getHabitsListWidgetData"), the same way for a running window and for a run without one.
class HabitsRequestHandler {
public:
    enum class Entry { Foreground, Background };

    using ActiveHabits = std::function<QList<Habit>()>;
    using StepTracker = std::function<void(qint64 habitId, bool onlyIncrement)>;
    using ConsumedDone = std::function<void(const std::optional<MethodError>& error)>;
    // Hands a "trackHabit" token back to whoever asked; `done` follows once it is delivered.
    using ConsumedSender = std::function<void(const QString& token, ConsumedDone done)>;

    // `analytics` is used by the background entry only.
    HabitsRequestHandler(Entry entry, ActiveHabits activeHabits, StepTracker stepTracker,
                         ConsumedSender sendConsumed,
                         std::shared_ptr<Analytics> analytics = nullptr);

    // Answers exactly once, now or after the token has been handed back. Unknown methods get no
    // value; arguments of the wrong type and failures of the tracker get an error.
    void handle(const MethodCall& call, const MethodReply& reply) const;

    // Sends "trackHabitConsumed" with {"token"} on `channel` and waits for its answer.
    static ConsumedSender consumedOver(std::shared_ptr<MethodChannel> channel);

private:
    Entry m_entry;
    ActiveHabits m_activeHabits;
    StepTracker m_stepTracker;
    ConsumedSender m_sendConsumed;
    std::shared_ptr<Analytics> m_analytics;
};
