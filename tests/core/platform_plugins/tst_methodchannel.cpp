// The method-channel layer: its encoding, its limits on what comes in, and calls and answers
// between the two ends of a link.
#include "nativeside.h"
#include "platform_plugins/methodchannel.h"

#include <QTest>
#include <QTimer>

// Bytes are first checked through MethodCodec alone, then over a link whose two ends live in this
// process. In the link tests NativeSide plays the native end, and a MethodChannel on its messenger
// plays the program.
class TestMethodChannel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void callsAndAnswersRoundTrip() {
        const MethodCall call{QStringLiteral("save"), Json::parse(R"({"dump":"x","title":"y"})")};
        const std::optional<MethodCall> back =
            MethodCodec::decodeCall(MethodCodec::encodeCall(call));
        QVERIFY(back);
        QCOMPARE(back->method, call.method);
        // The arguments come back as compact JSON with the same members, so they can be compared
        // as text.
        QCOMPARE(back->argumentsText(), QStringLiteral(R"({"dump":"x","title":"y"})"));
        QVERIFY(
            MethodCodec::decodeResponse(MethodCodec::encodeResponse(MethodResponse::success(true)))
                .value == Json(true));
        const MethodResponse failure = MethodCodec::decodeResponse(MethodCodec::encodeResponse(
            MethodResponse::failure(QStringLiteral("c"), QStringLiteral("m"))));
        // The extra parentheses are needed because the preprocessor would otherwise split the
        // macro's arguments at the comma between the braces.
        QCOMPARE(*failure.error, (MethodError{QStringLiteral("c"), QStringLiteral("m")}));
    }

    void untrustedMessagesAreRefused_data() {
        QTest::addColumn<QByteArray>("message");
        QTest::newRow("not JSON") << QByteArray("{\"method\":");
        QTest::newRow("not an object") << QByteArray("[\"trackHabit\"]");
        QTest::newRow("method not text") << QByteArray("{\"method\":5}");
        QTest::newRow("no method") << QByteArray("{\"arguments\":{}}");
        // The brackets alone go one level beyond maxDepth, and the object around them adds
        // another. They are properly closed, so depth is the only thing wrong.
        QTest::newRow("too deep") << QByteArray("{\"method\":\"m\",\"arguments\":") +
                                         QByteArray(MethodCodec::maxDepth + 1, '[') +
                                         QByteArray(MethodCodec::maxDepth + 1, ']') + "}";
        // The text value alone fills maxMessageSize, so the braces and member names around it push
        // the message over the limit.
        QTest::newRow("too large") << QByteArray("{\"method\":\"m\",\"arguments\":\"") +
                                          QByteArray(MethodCodec::maxMessageSize, 'x') + "\"}";
        // The bytes FF and FE can't occur anywhere in UTF-8.
        QTest::newRow("invalid UTF-8") << QByteArray("{\"method\":\"\xff\xfe\"}");
    }
    void untrustedMessagesAreRefused() {
        QFETCH(QByteArray, message);
        QVERIFY(!MethodCodec::decodeCall(message));
        // The two decoders refuse in different ways: a call comes back empty, while a response
        // turns into an error that callers can handle like any other.
        QCOMPARE(MethodCodec::decodeResponse(message).error->code, QStringLiteral("bad-response"));

        // A handler never sees such a call; the other side gets "bad-call".
        auto [a, b] = InProcessMessenger::createPair();
        bool handled = false;
        MethodChannel(QStringLiteral("c"), b)
            .setMethodCallHandler([&](const MethodCall&, MethodReply reply) {
                handled = true;
                reply(MethodResponse::success());
            });
        QByteArray reply;
        // The reply is examined right after send(), so this link has to answer before send()
        // returns.
        a->send(QStringLiteral("c"), message, [&](const QByteArray& r) { reply = r; });
        QVERIFY(!handled);
        QCOMPARE(MethodCodec::decodeResponse(reply).error->code, QStringLiteral("bad-call"));
    }

    void nestingWithinTheLimitIsAccepted() {
        // The enclosing object takes up one level, so maxDepth - 1 brackets make exactly maxDepth
        // levels.
        const int depth = MethodCodec::maxDepth - 1;
        const QByteArray message = QByteArray("{\"method\":\"m\",\"arguments\":") +
                                   QByteArray(depth, '[') + QByteArray(depth, ']') + "}";
        QVERIFY(MethodCodec::decodeCall(message));
    }

    void handlerAnswersOnceAndErrorsComeBack() {
        NativeSide native;
        MethodChannel program(QStringLiteral("c"), native.messenger);
        program.setMethodCallHandler([](const MethodCall& call, MethodReply reply) {
            if (call.method == QLatin1String("twice")) {
                // Only the first answer counts: the caller must see 1, and the second reply has to
                // be ignored without failing.
                reply(MethodResponse::success(1));
                reply(MethodResponse::success(2));
            } else if (call.method == QLatin1String("throws")) {
                // An exception must not escape into the link. It reaches the caller as code
                // "error" with the exception's text as the message.
                throw std::runtime_error("broken");
            } else {
                reply(MethodResponse::success(call.arguments));
            }
        });
        QVERIFY((*native.call(QStringLiteral("c"), QStringLiteral("twice")))->value == Json(1));
        const auto thrown = native.call(QStringLiteral("c"), QStringLiteral("throws"));
        QCOMPARE((*thrown)->error->code, QStringLiteral("error"));
        QCOMPARE((*thrown)->error->message, QStringLiteral("broken"));
        QVERIFY(
            (*native.call(QStringLiteral("c"), QStringLiteral("echo"), Json::parse("[1,\"a\"]")))
                ->value == Json::parse("[1,\"a\"]"));
        // Another channel of the same link is not this handler's business.
        QCOMPARE((*native.call(QStringLiteral("other"), QStringLiteral("echo")))->error->code,
                 QStringLiteral("channel-error"));
    }

    void waitingForALateAnswer() {
        NativeSide native;
        native.listen(QStringLiteral("c"));
        // Answers to this method are kept in native.held as functions to call later, in the order
        // the calls came in.
        native.hold(QStringLiteral("c"), QStringLiteral("slow"));
        MethodChannel program(QStringLiteral("c"), native.messenger);
        // The timer can fire only if the waiting call keeps the event loop running. A wait that
        // blocked the thread would never get this answer.
        QTimer::singleShot(20, [&native] {
            native.held.takeFirst()(MethodCodec::encodeResponse(
                MethodResponse::success(QStringLiteral("late").toStdString())));
        });
        QVERIFY(program.invokeMethodAndWait(QStringLiteral("slow")) == Json("late"));

        // No answer in time: an error, and an answer after that is dropped without harm.
        QVERIFY_THROWS_EXCEPTION(MethodChannelError,
                                 program.invokeMethodAndWait(QStringLiteral("slow"), nullptr, 20));
        // The first held reply was already taken out by the timer, so this one belongs to the call
        // that has given up waiting.
        native.held.takeFirst()(MethodCodec::encodeResponse(MethodResponse::success()));
    }

    void missingNativeSideFailsTheCall() {
        // Nothing listens on the channel yet, so the first call must fail with "channel-error"
        // instead of waiting for an answer.
        NativeSide native;
        MethodChannel program(QStringLiteral("c"), native.messenger);
        try {
            program.invokeMethodAndWait(QStringLiteral("m"));
            QFAIL("no error");
        } catch (const MethodChannelError& e) {
            QCOMPARE(e.error.code, QStringLiteral("channel-error"));
        }
        native.listen(QStringLiteral("c"));
        native.answer(
            QStringLiteral("c"), QStringLiteral("m"),
            MethodResponse::failure(QStringLiteral("E"), QStringLiteral("native says no")));
        try {
            program.invokeMethodAndWait(QStringLiteral("m"));
            QFAIL("no error");
        } catch (const MethodChannelError& e) {
            // An error sent by the native side arrives with its own code and message, not replaced
            // by a general one.
            QCOMPARE(e.error, (MethodError{QStringLiteral("E"), QStringLiteral("native says no")}));
        }
    }
};

// The QCoreApplication made here provides the event loop that the timer and the waiting calls
// need.
QTEST_GUILESS_MAIN(TestMethodChannel)
#include "tst_methodchannel.moc"
