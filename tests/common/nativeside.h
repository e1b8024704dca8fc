#pragma once

#include "platform_plugins/methodchannel.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <memory>
#include <optional>

// Plays the native side of the channels: notes every call the program makes, answers it as
// told (no value by default), and makes calls of its own towards the program.
class NativeSide {
public:
    struct Received {
        QString channel;
        QString method;
        Json arguments;
        // "channel method arguments", the arguments as compact JSON.
        QString text() const {
            return channel + QLatin1Char(' ') + MethodCall{method, arguments}.toString();
        }
    };

    NativeSide() {
        auto [program, native] = InProcessMessenger::createPair();
        messenger = program;
        m_native = native;
    }

    // Starts listening on `channel`; calls on a channel nobody listens to fail on the
    // program's side, as with a missing native side.
    void listen(const QString& channel) {
        m_native->setMessageHandler(channel, [this, channel](const QByteArray& message,
                                                             BinaryMessenger::BinaryReply reply) {
            const std::optional<MethodCall> call = MethodCodec::decodeCall(message);
            received.append(
                {channel, call ? call->method : QString(), call ? call->arguments : Json(nullptr)});
            const QString key = channel + QLatin1Char(' ') + (call ? call->method : QString());
            if (m_hold.contains(key)) {
                held.append(reply);
                return;
            }
            reply(MethodCodec::encodeResponse(m_answers.value(key, MethodResponse::success())));
        });
    }
    void answer(const QString& channel, const QString& method, MethodResponse response) {
        m_answers.insert(channel + QLatin1Char(' ') + method, std::move(response));
    }
    // Calls of this method wait in `held` until the test answers them.
    void hold(const QString& channel, const QString& method) {
        m_hold.insert(channel + QLatin1Char(' ') + method);
    }

    // A call from the native side; the answer, or none while the program has not answered.
    std::shared_ptr<std::optional<MethodResponse>>
    call(const QString& channel, const QString& method, const Json& arguments = nullptr) {
        auto result = std::make_shared<std::optional<MethodResponse>>();
        MethodChannel(channel, m_native)
            .invokeMethod(method, arguments,
                          [result](const MethodResponse& response) { *result = response; });
        return result;
    }

    QStringList receivedTexts() const {
        QStringList texts;
        for (const Received& r : received)
            texts.append(r.text());
        return texts;
    }

    std::shared_ptr<BinaryMessenger> messenger;
    QList<Received> received;
    QList<BinaryMessenger::BinaryReply> held;

private:
    std::shared_ptr<InProcessMessenger> m_native;
    QHash<QString, MethodResponse> m_answers;
    QSet<QString> m_hold;
};
