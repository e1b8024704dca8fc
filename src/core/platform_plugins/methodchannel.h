#pragma once

#include "domain/jsonread.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

// One call on a named channel: a method name and its arguments (null when there are none).
struct MethodCall {
    QString method;
    Json arguments;

    // "method arguments", the arguments as compact JSON.
    QString toString() const;
    // The arguments as compact JSON text ("null" when there are none).
    QString argumentsText() const;
};

struct MethodError {
    QString code;
    QString message;
    bool operator==(const MethodError&) const = default;
};

// The answer to a call: a value (null for no value) or an error.
struct MethodResponse {
    Json value;
    std::optional<MethodError> error;

    static MethodResponse success(Json value = nullptr) { return {std::move(value), std::nullopt}; }
    static MethodResponse failure(QString code, QString message) {
        return {nullptr, MethodError{std::move(code), std::move(message)}};
    }
    bool isSuccess() const { return !error.has_value(); }
};

using MethodReply = std::function<void(const MethodResponse&)>;

// A call that came back with an error, or found no one listening on the other side.
class MethodChannelError : public std::runtime_error {
public:
    explicit MethodChannelError(MethodError error);
    const MethodError error;
};

// The one encoding of calls and answers on every channel: JSON objects,
// {"method": …, "arguments": …} for a call, {"result": …} or {"error": {"code", "message"}} for
// an answer. Messages come from another process, so decoding is bounded and never throws.
namespace MethodCodec {
inline constexpr qsizetype maxMessageSize = 4 * 1024 * 1024;
inline constexpr int maxDepth = 64;

QByteArray encodeCall(const MethodCall& call);
// None when the message is too large, too deep, not JSON or not a call.
std::optional<MethodCall> decodeCall(const QByteArray& message);
QByteArray encodeResponse(const MethodResponse& response);
// A malformed answer decodes to the error "bad-response".
MethodResponse decodeResponse(const QByteArray& message);
// Parses with the size and nesting limits; none when the text breaks them or is not JSON.
std::optional<Json> parseBounded(const QByteArray& text);
} // namespace MethodCodec

// Carries encoded messages between this program and the native side, one named channel each.
class BinaryMessenger {
public:
    // Receives the encoded answer; an empty array means no handler answered on the other side.
    using BinaryReply = std::function<void(const QByteArray& reply)>;
    using BinaryHandler = std::function<void(const QByteArray& message, BinaryReply reply)>;

    virtual ~BinaryMessenger() = default;
    virtual void send(const QString& channel, const QByteArray& message, BinaryReply onReply) = 0;
    // An empty handler removes the channel's handler.
    virtual void setMessageHandler(const QString& channel, BinaryHandler handler) = 0;
};

// One end of a link inside this process: what one end sends reaches the other end's handler on
// the same channel at once; the answer comes back whenever that handler replies.
class InProcessMessenger final : public BinaryMessenger {
public:
    static std::pair<std::shared_ptr<InProcessMessenger>, std::shared_ptr<InProcessMessenger>>
    createPair();

    void send(const QString& channel, const QByteArray& message, BinaryReply onReply) override;
    void setMessageHandler(const QString& channel, BinaryHandler handler) override;

private:
    InProcessMessenger() = default;
    std::weak_ptr<InProcessMessenger> m_peer;
    QHash<QString, BinaryHandler> m_handlers;
};

// A named channel of method calls over a messenger.
class MethodChannel {
public:
    using CallHandler = std::function<void(const MethodCall& call, MethodReply reply)>;

    MethodChannel(QString name, std::shared_ptr<BinaryMessenger> messenger);

    const QString& name() const { return m_name; }

    // Sends a call; `onReply` (may be empty) receives the answer, or the error "channel-error"
    // when nobody listens on the channel.
    void invokeMethod(const QString& method, const Json& arguments = nullptr,
                      MethodReply onReply = {}) const;
    // Sends a call and waits for its answer, running the event loop when it does not come at
    // once. Throws MethodChannelError for an error answer, no listener, or no answer in time.
    Json invokeMethodAndWait(const QString& method, const Json& arguments = nullptr,
                             int timeoutMs = 30000) const;

    // Calls from the other side go to `handler`, which answers through `reply` exactly once,
    // now or later. A call that cannot be decoded is answered with the error "bad-call"; an
    // exception from the handler becomes the error "error" with its message.
    void setMethodCallHandler(CallHandler handler);

private:
    QString m_name;
    std::shared_ptr<BinaryMessenger> m_messenger;
};
