/*
 * Turns method calls and their answers into JSON bytes and carries them over a messenger.
 * invokeMethod encodes a call, the messenger hands it to the handler set under the same channel
 * name, and the wrapper installed by setMethodCallHandler decodes it, runs the handler and encodes
 * the answer for the way back. Failures travel as values inside a MethodResponse;
 * invokeMethodAndWait is where they become a thrown MethodChannelError. An empty reply is kept for
 * a channel without a listener.
 */
#include "methodchannel.h"

#include <QEventLoop>
#include <QTimer>
#include <exception>

namespace {

// Invalid UTF-8 is written as the replacement character; the library's strict mode would throw
// here.
QString compact(const Json& value) {
    return QString::fromStdString(value.dump(-1, ' ', false, Json::error_handler_t::replace));
}

QByteArray encode(const Json& value) {
    return QByteArray::fromStdString(value.dump(-1, ' ', false, Json::error_handler_t::replace));
}

const QString channelErrorCode = QStringLiteral("channel-error");

} // namespace

QString MethodCall::argumentsText() const {
    return compact(arguments);
}

QString MethodCall::toString() const {
    return method + QLatin1Char(' ') + argumentsText();
}

// The base is built before the member, so the text is composed from the parameter before it is
// moved away.
MethodChannelError::MethodChannelError(MethodError error)
    : std::runtime_error((error.code + QStringLiteral(": ") + error.message).toStdString())
    , error(std::move(error)) {}

// Size and nesting are checked before parsing, so an oversized or too deep text never becomes a
// tree. Malformed JSON comes back as a discarded value, not an exception, and also yields nothing.
std::optional<Json> MethodCodec::parseBounded(const QByteArray& text) {
    if (text.size() > maxMessageSize)
        return std::nullopt;
    const std::string_view view(text.constData(), std::size_t(text.size()));
    if (JsonRead::nestingDepth(view, maxDepth) > maxDepth)
        return std::nullopt;
    Json value = Json::parse(view, nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded())
        return std::nullopt;
    return value;
}

QByteArray MethodCodec::encodeCall(const MethodCall& call) {
    Json object = Json::object();
    object["method"] = call.method.toStdString();
    object["arguments"] = call.arguments;
    return encode(object);
}

// A call needs a text under "method"; absent arguments are read as null.
std::optional<MethodCall> MethodCodec::decodeCall(const QByteArray& message) {
    const std::optional<Json> value = parseBounded(message);
    if (!value || !value->is_object())
        return std::nullopt;
    const Json* method = JsonRead::find(*value, "method");
    if (!method || !method->is_string())
        return std::nullopt;
    const Json* arguments = JsonRead::find(*value, "arguments");
    return MethodCall{QString::fromStdString(method->get<std::string>()),
                      arguments ? *arguments : Json(nullptr)};
}

QByteArray MethodCodec::encodeResponse(const MethodResponse& response) {
    Json object = Json::object();
    if (response.error) {
        Json error = Json::object();
        error["code"] = response.error->code.toStdString();
        error["message"] = response.error->message.toStdString();
        object["error"] = error;
    } else {
        object["result"] = response.value;
    }
    return encode(object);
}

// "result" is looked up first, so an answer holding both keys counts as a success. An error whose
// code or message is not a text is still a failure, with that part left empty.
MethodResponse MethodCodec::decodeResponse(const QByteArray& message) {
    const auto bad = [] {
        return MethodResponse::failure(QStringLiteral("bad-response"),
                                       QStringLiteral("The answer could not be read"));
    };
    const std::optional<Json> value = parseBounded(message);
    if (!value || !value->is_object())
        return bad();
    if (const Json* result = JsonRead::find(*value, "result"))
        return MethodResponse::success(*result);
    const Json* error = JsonRead::find(*value, "error");
    if (!error || !error->is_object())
        return bad();
    const Json* code = JsonRead::find(*error, "code");
    const Json* text = JsonRead::find(*error, "message");
    return MethodResponse::failure(
        code && code->is_string() ? QString::fromStdString(code->get<std::string>()) : QString(),
        text && text->is_string() ? QString::fromStdString(text->get<std::string>()) : QString());
}

// Each end holds the other weakly, so the caller must keep both; once one is gone, sending from
// the other gets the empty reply.
std::pair<std::shared_ptr<InProcessMessenger>, std::shared_ptr<InProcessMessenger>>
InProcessMessenger::createPair() {
    std::shared_ptr<InProcessMessenger> first(new InProcessMessenger);
    std::shared_ptr<InProcessMessenger> second(new InProcessMessenger);
    first->m_peer = second;
    second->m_peer = first;
    return {first, second};
}

// Runs the peer's handler directly, so an answer can arrive before send returns.
void InProcessMessenger::send(const QString& channel, const QByteArray& message,
                              BinaryReply onReply) {
    const BinaryReply reply = onReply ? std::move(onReply) : [](const QByteArray&) {};
    const std::shared_ptr<InProcessMessenger> peer = m_peer.lock();
    // A copy: the handler may replace itself while it runs.
    const BinaryHandler handler = peer ? peer->m_handlers.value(channel) : BinaryHandler();
    if (!handler) {
        reply(QByteArray());
        return;
    }
    handler(message, reply);
}

void InProcessMessenger::setMessageHandler(const QString& channel, BinaryHandler handler) {
    if (handler)
        m_handlers.insert(channel, std::move(handler));
    else
        m_handlers.remove(channel);
}

MethodChannel::MethodChannel(QString name, std::shared_ptr<BinaryMessenger> messenger)
    : m_name(std::move(name))
    , m_messenger(std::move(messenger)) {}

void MethodChannel::invokeMethod(const QString& method, const Json& arguments,
                                 MethodReply onReply) const {
    // Copied into the callback, so a late reply does not need this MethodChannel to be alive.
    const QString channel = m_name;
    m_messenger->send(
        m_name, MethodCodec::encodeCall({method, arguments}),
        [onReply = std::move(onReply), channel](const QByteArray& reply) {
            if (!onReply)
                return;
            // A real answer is an encoded object and so has at least its braces; no bytes can only
            // mean that no handler took the call.
            if (reply.isEmpty())
                onReply(MethodResponse::failure(
                    channelErrorCode, QStringLiteral("Nothing listens on channel ") + channel));
            else
                onReply(MethodCodec::decodeResponse(reply));
        });
}

// Waits in a nested event loop, so other events are handled meanwhile and may re-enter the caller.
// Throws on an error answer as well as on no answer in time.
Json MethodChannel::invokeMethodAndWait(const QString& method, const Json& arguments,
                                        int timeoutMs) const {
    // Shared with the reply callback, which may come after this call has given up waiting.
    struct Wait {
        std::optional<MethodResponse> response;
        QEventLoop* loop = nullptr;
    };
    auto wait = std::make_shared<Wait>();
    invokeMethod(method, arguments, [wait](const MethodResponse& response) {
        // Only the first answer counts.
        if (wait->response)
            return;
        wait->response = response;
        // Still null when the answer came during invokeMethod itself; the wait below is then
        // skipped.
        if (wait->loop)
            wait->loop->quit();
    });
    if (!wait->response) {
        QEventLoop loop;
        wait->loop = &loop;
        // With the loop as its context, the timer dies with it when the answer comes first.
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        loop.exec();
        // The loop is about to leave scope, and a late reply must not call quit on it.
        wait->loop = nullptr;
    }
    if (!wait->response)
        throw MethodChannelError({channelErrorCode, QStringLiteral("No answer to ") + method +
                                                        QStringLiteral(" on channel ") + m_name});
    if (wait->response->error)
        throw MethodChannelError(*wait->response->error);
    return wait->response->value;
}

// An empty handler unregisters the channel.
void MethodChannel::setMethodCallHandler(CallHandler handler) {
    if (!handler) {
        m_messenger->setMessageHandler(m_name, {});
        return;
    }
    m_messenger->setMessageHandler(
        m_name, [handler = std::move(handler)](const QByteArray& message,
                                               BinaryMessenger::BinaryReply reply) {
            // The other side gets exactly one answer, whatever the handler does.
            auto answered = std::make_shared<bool>(false);
            // The flag is shared because the handler may keep copies of this reply and answer
            // after it has returned.
            const MethodReply once = [answered, reply](const MethodResponse& response) {
                if (*answered)
                    return;
                *answered = true;
                reply(MethodCodec::encodeResponse(response));
            };
            const std::optional<MethodCall> call = MethodCodec::decodeCall(message);
            if (!call) {
                once(MethodResponse::failure(QStringLiteral("bad-call"),
                                             QStringLiteral("The call could not be read")));
                return;
            }
            try {
                // An exception becomes an error answer and does not escape into the messenger. If
                // the handler had already answered before throwing, the first answer stands and
                // this one is dropped.
                handler(*call, once);
            } catch (const std::exception& e) {
                once(MethodResponse::failure(QStringLiteral("error"), QString::fromUtf8(e.what())));
            } catch (...) {
                once(MethodResponse::failure(QStringLiteral("error"), QString()));
            }
        });
}
