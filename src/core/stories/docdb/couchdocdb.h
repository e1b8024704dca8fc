#pragma once

#include "stories/docdb/docdb.h"

#include <QByteArray>
#include <QPointer>
#include <QUrl>
#include <functional>

class QNetworkAccessManager;

// A document database over the CouchDB HTTP API (CouchDB itself or a compatible server). Each
// collection is a database of its own; ordered queries go through Mango (`_find` over an index it
// creates) and follow the `_changes` feed. Every answer is untrusted: its size is bounded, its
// JSON parsed with the core's nesting limit and every member checked before use.
class CouchDocDb final : public DocDb {
    Q_OBJECT
public:
    // One answer of the server, read and checked.
    struct Answer {
        // The request reached the server and an HTTP status came back.
        bool reached = false;
        int status = 0;
        // The parsed body; null when it was empty or not JSON.
        Json body;
        QString error;
    };

    // The largest answer read; a longer one is cut off and treated as a failure.
    static constexpr qint64 maxAnswerBytes = 8 * 1024 * 1024;
    // No query reads more documents than this.
    static constexpr int maxDocuments = 1000;

    // `server` is the address of the server's root, e.g. http://127.0.0.1:5984/.
    explicit CouchDocDb(const QUrl& server, QObject* parent = nullptr);
    ~CouchDocDb() override;

    // The server address in `text` when it is an absolute http or https address with a host;
    // none otherwise.
    static std::optional<QUrl> parseServerUrl(const QString& text);
    // The database that holds a collection: the path's parts, lower case, joined by "-", every
    // character outside a-z, 0-9 and "_" replaced by "_" (CouchDB's rules for names).
    static QString databaseName(const QString& collection);

    // Delays between attempts after a failure: the first, doubled after each failure up to the
    // last; a snapshot that arrives starts again from the first.
    void setRetryDelays(int firstMs, int maxMs);
    // How often the server shows that a request of the changes feed is still waiting; one that
    // stays silent for two of these is taken for a lost connection.
    void setHeartbeat(int ms);

    QString add(const QString& collection, const Json& fields) override;
    void set(const QString& collection, const QString& id, const Json& fields) override;
    std::unique_ptr<DocDbWatch> watch(const DocDbQuery& query) override;

    // Sends one request; `done` is called once, on this thread, unless `context` is gone first.
    // Returns the reply so that its owner may abort it.
    QPointer<QObject> send(const QByteArray& verb, const QString& path, const QString& query,
                           const std::optional<Json>& body, int timeoutMs, QObject* context,
                           std::function<void(const Answer&)> done);

    int firstRetryMs() const { return m_firstRetryMs; }
    int maxRetryMs() const { return m_maxRetryMs; }
    int heartbeatMs() const { return m_heartbeatMs; }

private:
    // Creates the database when it is missing, then runs `then` (with false when that failed).
    void ensureDatabase(const QString& database, QObject* context, std::function<void(bool)> then);

    QUrl m_server;
    QNetworkAccessManager* m_network;
    int m_firstRetryMs = 500;
    int m_maxRetryMs = 30000;
    int m_heartbeatMs = 10000;
};
