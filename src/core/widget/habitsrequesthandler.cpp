/*
 * Turns a named method call into work on the habits and passes the outcome to a reply callback.
 * The work itself is done by functions given at construction, so the same dispatch serves both
 * entries. Arguments are checked before anything is tracked, and a refused call changes nothing. A
 * tracked habit is confirmed by sending the caller's token back, and the reply waits for that
 * step; the other requests are answered before handle returns.
 */
#include "habitsrequesthandler.h"

#include "entity/habit.h"
#include "startup/logutil.h"
#include "widget/habitswidgetdata.h"

#include <exception>

namespace {

const Json* argument(const Json& arguments, const char* key) {
    // Calls may come with null arguments; testing for an object first makes those read as a
    // missing member.
    return arguments.is_object() ? JsonRead::find(arguments, key) : nullptr;
}

std::optional<qint64> habitIdOf(const Json& arguments) {
    const Json* value = argument(arguments, "habitId");
    // A number such as 3.0 or a text such as "3" is refused, not converted.
    if (!value || !(value->is_number_integer()))
        return std::nullopt;
    return value->get<qint64>();
}

MethodResponse badArguments(const QString& what) {
    return MethodResponse::failure(QStringLiteral("bad-arguments"), what);
}

} // namespace

HabitsRequestHandler::HabitsRequestHandler(Entry entry, ActiveHabits activeHabits,
                                           StepTracker stepTracker, ConsumedSender sendConsumed,
                                           std::shared_ptr<Analytics> analytics)
    : m_entry(entry)
    , m_activeHabits(std::move(activeHabits))
    , m_stepTracker(std::move(stepTracker))
    , m_sendConsumed(std::move(sendConsumed))
    , m_analytics(std::move(analytics)) {}

void HabitsRequestHandler::handle(const MethodCall& call, const MethodReply& reply) const {
    LogUtil::d((m_entry == Entry::Foreground ? QStringLiteral("fg_channel begin ")
                                             : QStringLiteral("bg_channel begin ")) +
               call.toString());
    try {
        if (call.method == QLatin1String("trackHabit")) {
            const std::optional<qint64> habitId = habitIdOf(call.arguments);
            const Json* token = argument(call.arguments, "token");
            if (!habitId || !token || !token->is_string()) {
                reply(badArguments(
                    QStringLiteral("trackHabit needs an integer habitId and a text token")));
                return;
            }
            if (m_entry == Entry::Background && m_analytics)
                m_analytics->logEvent(QStringLiteral("trackHabit"), {});
            m_stepTracker(*habitId, true);
            // The token goes out only once the tracker has returned. If the tracker throws,
            // nothing is confirmed and the catch below answers. The callback holds its own copy of
            // reply because it may run after handle has ended, and by then the catch no longer
            // covers it.
            m_sendConsumed(
                QString::fromStdString(token->get<std::string>()),
                [reply](const std::optional<MethodError>& error) {
                    reply(error ? MethodResponse{nullptr, error} : MethodResponse::success());
                });
        } else if (call.method == QLatin1String("onHabitCurrentStepClicked")) {
            const std::optional<qint64> habitId = habitIdOf(call.arguments);
            if (!habitId) {
                reply(badArguments(
                    QStringLiteral("onHabitCurrentStepClicked needs an integer habitId")));
                return;
            }
            // Passing false for onlyIncrement is what sets a click apart from trackHabit, and no
            // token is involved, so the reply can follow at once.
            m_stepTracker(*habitId, false);
            reply(MethodResponse::success());
        } else if (call.method == QLatin1String("getHabitsListWidgetData")) {
            reply(MethodResponse::success(
                getHabitsListWidgetDataJson(m_activeHabits()).toStdString()));
        } else {
            reply(MethodResponse::success());
        }
    } catch (const std::exception& e) {
        reply(MethodResponse::failure(QStringLiteral("error"), QString::fromUtf8(e.what())));
    }
}

HabitsRequestHandler::ConsumedSender
HabitsRequestHandler::consumedOver(std::shared_ptr<MethodChannel> channel) {
    // Weak: the channel's messenger holds this sender through the handler, and a strong
    // reference would keep both alive for ever.
    return [weak = std::weak_ptr<MethodChannel>(channel)](const QString& token, ConsumedDone done) {
        // The lock holds the channel for the length of this call. When it is already gone, done
        // still runs with an error, so the request waiting in handle gets its answer.
        const std::shared_ptr<MethodChannel> channel = weak.lock();
        if (!channel) {
            done(MethodError{QStringLiteral("channel-error"),
                             QStringLiteral("The channel is closed")});
            return;
        }
        Json arguments = Json::object();
        arguments["token"] = token.toStdString();
        channel->invokeMethod(
            QStringLiteral("trackHabitConsumed"), arguments,
            [done = std::move(done)](const MethodResponse& response) { done(response.error); });
    };
}
