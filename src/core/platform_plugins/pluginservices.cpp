/*
 * Turns service calls into named method calls with JSON arguments, and calls from the native side
 * into callbacks. Reminder and review operations wait for the answer and let MethodChannelError
 * through to the caller; the other channel services return at once and deal with the answer in a
 * reply callback. Each init installs its call handler before it tells the native side that it is
 * ready. Crash reporting uses no channel: it catches what the body throws and passes it to the log
 * and analytics.
 */
#include "pluginservices.h"

#include "startup/logutil.h"
#include "widget/habitsrequesthandler.h"

#include <exception>
#include <limits>

namespace {

// Calls whose answer nobody needs still should not vanish silently when they fail.
MethodReply logFailure(const QString& what) {
    // `what` is captured by value because the answer may come long after the caller has returned.
    return [what](const MethodResponse& response) {
        if (response.error)
            LogUtil::d(what + QStringLiteral(" failed: ") + response.error->code +
                       QLatin1Char(' ') + response.error->message);
    };
}

} // namespace

QString colorDebugText(quint32 argb) {
    // Pads to eight hex digits, so a zero alpha stays visible: 255 gives "Color(0x000000ff)".
    return QStringLiteral("Color(0x%1)").arg(argb, 8, 16, QLatin1Char('0'));
}

// Blocks until the native side answers, up to the default 30 seconds. The event loop may run
// meanwhile, so other events can be handled before this returns.
void NotificationChannelImpl::setNotification(const NotificationItem& item) {
    Json arguments = Json::object();
    arguments["id"] = item.id;
    arguments["habitId"] = item.habitId;
    arguments["contentTitle"] = item.contentTitle.toStdString();
    arguments["periodDays"] = item.periodDays;
    arguments["periodStartDateInt"] = item.periodStartDateInt;
    arguments["periodOffsetDays"] = item.periodOffsetDays;
    arguments["minuteInDay"] = item.minuteInDay;
    m_channel.invokeMethodAndWait(QStringLiteral("setRepeatingNotification"), arguments);
}

void NotificationChannelImpl::cancelNotification(qint64 id) {
    Json arguments = Json::object();
    arguments["id"] = id;
    m_channel.invokeMethodAndWait(QStringLiteral("cancelNotification"), arguments);
}

void NotificationChannelImpl::cancelAllShownNotifications() {
    m_channel.invokeMethodAndWait(QStringLiteral("cancelAllShownNotifications"));
}

void NotificationChannelImpl::setNotificationsColor(quint32 argb) {
    LogUtil::d(QStringLiteral("NotificationChannelImpl setNotificationsColor ") +
               colorDebugText(argb));
    Json arguments = Json::object();
    // Stays unsigned in the JSON: 0xff000000 travels as 4278190080, not as a negative number.
    arguments["color"] = argb;
    m_channel.invokeMethodAndWait(QStringLiteral("setNotificationsColor"), arguments);
}

void LinksHandlerImpl::init(std::function<void(std::optional<QString>)> onNewHabit) {
    // The handler must be in place before "onChannelReady" goes out, since the native side may
    // answer that with a "newHabit" call straight away.
    m_channel.setMethodCallHandler(
        [onNewHabit = std::move(onNewHabit)](const MethodCall& call, const MethodReply& reply) {
            LogUtil::d(QStringLiteral("_channelNewHabit ") + call.toString());
            if (call.method == QLatin1String("newHabit")) {
                // Stays empty when the arguments are no object, or "name" is missing or not a
                // string; the callback still runs, just without a name.
                std::optional<QString> name;
                if (call.arguments.is_object()) {
                    const Json* value = JsonRead::find(call.arguments, "name");
                    if (value && value->is_string())
                        name = QString::fromStdString(value->get<std::string>());
                }
                LogUtil::d(QStringLiteral("_channelNewHabit newHabit _") +
                           name.value_or(QStringLiteral("null")) + QLatin1Char('_'));
                if (onNewHabit)
                    onNewHabit(name);
            }
            // Other methods are acknowledged too, without any effect. The answer goes out after
            // the callback returns, so an exception from it becomes an error answer instead of a
            // second one.
            reply(MethodResponse::success());
        });
    m_channel.invokeMethod(QStringLiteral("onChannelReady"), nullptr,
                           logFailure(QStringLiteral("_channelNewHabit onChannelReady")));
}

void InAppUpdateImpl::init(std::function<void()> onReadyToDownload,
                           std::function<void()> onReadyToInstall) {
    m_channel.setMethodCallHandler([onReadyToDownload = std::move(onReadyToDownload),
                                    onReadyToInstall = std::move(onReadyToInstall)](
                                       const MethodCall& call, const MethodReply& reply) {
        LogUtil::d(QStringLiteral("InAppUpdateImpl call ") + call.toString());
        if (call.method == QLatin1String("onReadyToDownload")) {
            if (onReadyToDownload)
                onReadyToDownload();
        } else if (call.method == QLatin1String("onReadyToInstall")) {
            if (onReadyToInstall)
                onReadyToInstall();
        } else {
            // The channel turns this into an "error" answer carrying the message. The success
            // reply below is then skipped, which keeps to one answer per call.
            throw std::runtime_error(
                (QStringLiteral("IAU not implemented! ") + call.method).toStdString());
        }
        reply(MethodResponse::success());
    });
    m_channel.invokeMethod(QStringLiteral("onChannelReady"), nullptr,
                           logFailure(QStringLiteral("InAppUpdateImpl onChannelReady")));
}

// Returns before the answer arrives; a failure shows up in the log and nowhere else.
void InAppUpdateImpl::downloadUpdate() {
    m_channel.invokeMethod(QStringLiteral("downloadUpdate"), nullptr,
                           logFailure(QStringLiteral("InAppUpdateImpl downloadUpdate")));
}

void InAppUpdateImpl::installUpdate() {
    m_channel.invokeMethod(QStringLiteral("installUpdate"), nullptr,
                           logFailure(QStringLiteral("InAppUpdateImpl installUpdate")));
}

bool InAppReviewImpl::prepareReview() {
    const Json answer = m_channel.invokeMethodAndWait(QStringLiteral("prepareReview"));
    // False covers a null or otherwise non-boolean answer as well as a plain false. An error
    // answer or a missing listener throws on the line above instead.
    return answer.is_boolean() && answer.get<bool>();
}

bool InAppReviewImpl::showReview() {
    const Json answer = m_channel.invokeMethodAndWait(QStringLiteral("showReview"));
    return answer.is_boolean() && answer.get<bool>();
}

void DumpChannelImpl::save(const QString& dump, const QString& title, Saved done) {
    Json arguments = Json::object();
    arguments["dump"] = dump.toStdString();
    arguments["title"] = title.toStdString();
    const MethodReply logged = logFailure(QStringLiteral("DumpChannelImpl save"));
    m_channel.invokeMethod(QStringLiteral("save"), arguments,
                           [logged, done = std::move(done)](const MethodResponse& response) {
                               // Logs first, then reports. A missing listener arrives here as the
                               // error "channel-error" and so ends as FAILED; CANCELLED is never
                               // reported by this implementation.
                               logged(response);
                               if (done)
                                   done(response.error ? SaveResult::FAILED : SaveResult::SAVED);
                           });
}

void DumpChannelImpl::open(OpenDone done) {
    // The user may take their time choosing a file: the answer comes whenever it comes.
    m_channel.invokeMethod(
        QStringLiteral("open"), nullptr, [done = std::move(done)](const MethodResponse& response) {
            if (!done)
                return;
            if (response.error) {
                // The error text joins code and message, so it starts with "channel-error" when
                // nobody listens.
                done(Opened{std::nullopt,
                            response.error->code + QLatin1Char(' ') + response.error->message});
                return;
            }
            // Points into the response, which is only borrowed for this callback; the text is
            // copied out before `done` gets it.
            const Json* dump =
                response.value.is_object() ? JsonRead::find(response.value, "dump") : nullptr;
            if (!dump || !dump->is_string()) {
                // Neither text nor error: this is how a cancelled choice is told apart from a
                // failed one.
                done(Opened{});
                return;
            }
            done(Opened{QString::fromStdString(dump->get<std::string>()), {}});
        });
}

void FgChannelImpl::init(std::function<qint64()> backgroundEntryHandle,
                         std::function<QList<Habit>()> activeHabits,
                         std::function<void(qint64, bool)> stepTracker) {
    // Shared, because the channel's callback outlives this method and has to keep the request
    // handler alive.
    const auto handler = std::make_shared<HabitsRequestHandler>(
        HabitsRequestHandler::Entry::Foreground, std::move(activeHabits), std::move(stepTracker),
        HabitsRequestHandler::consumedOver(m_channel));
    m_channel->setMethodCallHandler([handler](const MethodCall& call, const MethodReply& reply) {
        handler->handle(call, reply);
    });
    Json arguments = Json::object();
    // Without a function the handle is sent as 0. The cast gives both branches the same type.
    arguments["bgMainHandle"] = backgroundEntryHandle ? backgroundEntryHandle() : qint64(0);
    m_channel->invokeMethod(QStringLiteral("saveBgMainHandle"), arguments,
                            logFailure(QStringLiteral("fg_channel saveBgMainHandle")));
    // Sent last, after the request handler is installed and the handle has been handed over.
    m_channel->invokeMethod(QStringLiteral("initialized"), nullptr,
                            logFailure(QStringLiteral("fg_channel initialized")));
}

void FgChannelImpl::updateHabitsListWidgets() {
    m_channel->invokeMethod(QStringLiteral("updateHabitsListWidgets"), nullptr,
                            logFailure(QStringLiteral("fg_channel updateHabitsListWidgets")));
}

// Exceptions end here: after logging one, runApp returns normally, so the caller cannot tell from
// it that the body failed.
void CrashReporterPlugins::runApp(const std::function<void()>& body) {
    try {
        body();
    } catch (const std::exception& e) {
        logError(QString::fromUtf8(e.what()));
    } catch (...) {
        logError(QStringLiteral("unknown error"));
    }
}

void CrashReporterPlugins::logError(const QString& text) {
    LogUtil::d(QStringLiteral("error ") + text);
    // The log gets the whole text, analytics only its first 100 characters: a 150-character
    // message loses its last 50 there.
    if (m_analytics)
        m_analytics->logEvent(QStringLiteral("the_error"),
                              {{QStringLiteral("details"), text.left(100)}});
}
