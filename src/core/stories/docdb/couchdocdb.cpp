/*
 * Turns document writes and live queries into asynchronous HTTP requests against a CouchDB-style
 * server. CouchDocDb::send is the one way out: it builds the address, bounds and parses the
 * answer, and hands it to a callback. A write runs as a chain of create database, read revision,
 * put document. A live query is a CouchWatch that walks through database, index, sequence and
 * snapshot, then alternates between waiting on the feed and reading again; each step starts the
 * next from its answer, and a failure leads back to the first step through a timer.
 */
#include "couchdocdb.h"

#include "startup/logutil.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrlQuery>
#include <QUuid>
#include <algorithm>

namespace {

// Applies to the ordinary requests; the waiting changes request computes its own from the
// heartbeat. Qt counts it as time without any transferred bytes, not as total duration.
constexpr int requestTimeoutMs = 20000;
// Set on a reply that was cut off because its answer grew too large.
constexpr const char* tooLargeProperty = "topWorkTooLarge";

// `database` must come from databaseName, whose characters need no escaping in a path. `rest`
// brings its own leading slash.
QString pathOf(const QString& database, const QString& rest = QString()) {
    return QStringLiteral("/") + database + rest;
}

// Guards the member lookups: an empty or unreadable answer leaves a null body, which fails here
// instead of being searched.
bool isObject(const Json& value) {
    return value.is_object();
}

// The sequence a changes request continues from, as the server wrote it (a number or a text).
QString sequenceText(const Json& value) {
    // CouchDB 2 and later write an opaque text, older servers a number. The text is passed back as
    // it is and is never compared or computed with.
    if (value.is_string())
        return QString::fromStdString(value.get<std::string>());
    if (value.is_number_integer())
        return QString::number(value.get<qint64>());
    // Empty stands for "no usable sequence"; both callers treat it as a failed request.
    return QString();
}

// Follows one live query: makes sure its database and index exist, reads the snapshot, then waits
// on the changes feed and reads a new snapshot after every change. Any failure starts over after
// a growing delay, so a server that went away and came back (maybe empty) is followed again.
class CouchWatch final : public DocDbWatch {
public:
    // m_database is computed from the member m_query, not from the parameter, which has been moved
    // from by then. This relies on m_query being declared before m_database.
    CouchWatch(CouchDocDb* db, DocDbQuery query)
        : m_db(db)
        , m_query(std::move(query))
        , m_database(CouchDocDb::databaseName(m_query.collection)) {
        // A limit of 0 or less becomes 1 and one of 5000 becomes 1000, so the later steps can use
        // it without checking.
        m_query.limit = std::clamp(m_query.limit, 1, CouchDocDb::maxDocuments);
        m_retry.setSingleShot(true);
        connect(&m_retry, &QTimer::timeout, this, &CouchWatch::start);
        // Queued, so that whoever asked for the watch connects to it before the first answer.
        QTimer::singleShot(0, this, &CouchWatch::start);
    }

    ~CouchWatch() override { dropRequest(); }

private:
    // Disconnects before aborting, because abort() emits finished at once and the answer handler
    // would then run on a watch that is restarting or being destroyed.
    void dropRequest() {
        if (QObject* request = m_request.data()) {
            request->disconnect(this);
            if (auto* reply = qobject_cast<QNetworkReply*>(request))
                reply->abort();
        }
        m_request.clear();
    }

    // Sends one step of the chain and remembers its reply, so that at most one request of this
    // watch is followed at a time. Once the database object is gone nothing is sent and `done` is
    // not called.
    void send(const QByteArray& verb, const QString& path, const QString& query,
              const std::optional<Json>& body, int timeoutMs,
              std::function<void(const CouchDocDb::Answer&)> done) {
        if (!m_db)
            return;
        m_request = m_db->send(verb, path, query, body, timeoutMs, this,
                               [this, done = std::move(done)](const CouchDocDb::Answer& answer) {
                                   // Cleared before `done`, which usually sends the next request
                                   // and stores it here; clearing afterwards would lose track of
                                   // that one.
                                   m_request.clear();
                                   done(answer);
                               });
    }

    void start() {
        dropRequest();
        // A database that is already there answers 412; both mean it can be used.
        send("PUT", pathOf(m_database), QString(), std::nullopt, requestTimeoutMs,
             [this](const CouchDocDb::Answer& answer) {
                 // 201 (created) and 412 go on to the index; 401 or 500, or no status at all, goes
                 // to the retry.
                 if (!answer.reached || (answer.status >= 300 && answer.status != 412))
                     return fail(QStringLiteral("database: ") + answer.error);
                 ensureIndex();
             });
    }

    // Mango sorts only by an indexed field, so an ordered query needs this step and an unordered
    // one skips it. Asking for an index that exists already succeeds, so repeating it on every
    // restart does no harm. Ordering by "timestamp" gives an index named "by_timestamp".
    void ensureIndex() {
        if (m_query.orderByDescending.isEmpty())
            return readSequence();
        const std::string field = m_query.orderByDescending.toStdString();
        Json index = Json::object();
        index["index"] = Json{{"fields", Json::array({field})}};
        index["name"] = "by_" + field;
        index["type"] = "json";
        send("POST", pathOf(m_database, QStringLiteral("/_index")), QString(), index,
             requestTimeoutMs, [this](const CouchDocDb::Answer& answer) {
                 if (!answer.reached || answer.status >= 300)
                     return fail(QStringLiteral("index: ") + answer.error);
                 readSequence();
             });
    }

    // The database's sequence before the snapshot is read: a change made between the two is
    // then still reported by the feed.
    void readSequence() {
        send("GET", pathOf(m_database), QString(), std::nullopt, requestTimeoutMs,
             [this](const CouchDocDb::Answer& answer) {
                 const Json* sequence =
                     isObject(answer.body) ? JsonRead::find(answer.body, "update_seq") : nullptr;
                 if (!answer.reached || answer.status >= 300 || !sequence ||
                     sequenceText(*sequence).isEmpty())
                     return fail(QStringLiteral("database info: ") + answer.error);
                 m_since = sequenceText(*sequence);
                 readSnapshot();
             });
    }

    // Reads the whole result again rather than applying single changes, so receivers can replace
    // what they held.
    void readSnapshot() {
        Json selector = Json::object();
        if (!m_query.whereField.isEmpty())
            selector[m_query.whereField.toStdString()] = m_query.whereValue;
        Json find = Json::object();
        if (!m_query.orderByDescending.isEmpty()) {
            const std::string field = m_query.orderByDescending.toStdString();
            // Only documents that hold the field are ordered by it (null sorts below everything).
            selector[field] = Json{{"$gt", nullptr}};
            find["sort"] = Json::array({Json{{field, "desc"}}});
        }
        // With neither a condition nor an order, this matches every document, since ids are texts
        // and those sort above null.
        if (selector.empty())
            selector["_id"] = Json{{"$gt", nullptr}};
        find["selector"] = selector;
        // Always sent, because the server would otherwise apply its own, much smaller default.
        find["limit"] = m_query.limit;
        send("POST", pathOf(m_database, QStringLiteral("/_find")), QString(), find,
             requestTimeoutMs, [this](const CouchDocDb::Answer& answer) {
                 const Json* docs =
                     isObject(answer.body) ? JsonRead::find(answer.body, "docs") : nullptr;
                 if (!answer.reached || answer.status >= 300 || !docs || !docs->is_array())
                     return fail(QStringLiteral("query: ") + answer.error);
                 QList<DocDbDocument> documents;
                 for (const Json& doc : *docs) {
                     // Holds the limit even if the server returns more than was asked for.
                     if (documents.size() >= m_query.limit)
                         break;
                     const Json* id = doc.is_object() ? JsonRead::find(doc, "_id") : nullptr;
                     // An entry without a text id is left out; the others still reach the
                     // snapshot.
                     if (!id || !id->is_string())
                         continue;
                     documents.append({QString::fromStdString(id->get<std::string>()), doc});
                 }
                 // Reset only by a complete snapshot. A server that accepts the first steps but
                 // fails the query therefore keeps getting longer pauses.
                 m_failures = 0;
                 emit snapshot(documents);
                 waitForChange();
             });
    }

    void waitForChange() {
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("feed"), QStringLiteral("longpoll"));
        query.addQueryItem(QStringLiteral("since"), m_since);
        // The answer waits for the next change; the heartbeat's blank lines keep it from looking
        // like a dead connection meanwhile.
        const int heartbeatMs = m_db ? m_db->heartbeatMs() : 10000;
        query.addQueryItem(QStringLiteral("heartbeat"), QString::number(heartbeatMs));
        // Leaves room for one missed heartbeat: with the default of 10000 ms, the request is given
        // up after 25000 ms of silence.
        const int timeoutMs = 2 * heartbeatMs + 5000;
        send("GET", pathOf(m_database, QStringLiteral("/_changes")),
             query.toString(QUrl::FullyEncoded), std::nullopt, timeoutMs,
             [this](const CouchDocDb::Answer& answer) {
                 const Json* last =
                     isObject(answer.body) ? JsonRead::find(answer.body, "last_seq") : nullptr;
                 const Json* results =
                     isObject(answer.body) ? JsonRead::find(answer.body, "results") : nullptr;
                 if (!answer.reached || answer.status >= 300 || !last ||
                     sequenceText(*last).isEmpty() || !results || !results->is_array())
                     return fail(QStringLiteral("changes: ") + answer.error);
                 // Moved forward before the next step, so the same changes are not reported again,
                 // while one made during the coming snapshot still is.
                 m_since = sequenceText(*last);
                 // The server may end the wait without a change; the documents are then the same
                 // and only the waiting is renewed. What the entries contain does not matter, only
                 // whether there are any.
                 if (results->empty())
                     waitForChange();
                 else
                     readSnapshot();
             });
    }

    // The delay doubles with each failure since the last snapshot: with 500 and 30000 ms it runs
    // 500, 1000, 2000 and so on to 16000, then 32000 is cut to 30000. The loop ends once the limit
    // is reached, so a long outage cannot overflow the delay.
    void fail(const QString& reason) {
        const int first = m_db ? m_db->firstRetryMs() : 500;
        const int last = m_db ? m_db->maxRetryMs() : 30000;
        qint64 delay = first;
        for (int i = 0; i < m_failures && delay < last; ++i)
            delay *= 2;
        const int retryInMs = int(std::min<qint64>(delay, last));
        ++m_failures;
        LogUtil::d(
            QStringLiteral("DocDb %1: %2; retry in %3 ms").arg(m_database, reason).arg(retryInMs));
        emit failed(reason, retryInMs);
        m_retry.start(retryInMs);
    }

    // Does not own the database and turns null when it is destroyed, hence the checks before each
    // use.
    QPointer<CouchDocDb> m_db;
    DocDbQuery m_query;
    const QString m_database;
    // Where the changes feed continues; taken afresh from the server on every restart.
    QString m_since;
    QPointer<QObject> m_request;
    QTimer m_retry;
    int m_failures = 0;
};

} // namespace

CouchDocDb::CouchDocDb(const QUrl& server, QObject* parent)
    : DocDb(parent)
    , m_server(server)
    , m_network(new QNetworkAccessManager(this)) {
    // Every request is made again from the start after a failure; the manager's own cache and
    // cookies have no use here.
    m_network->setAutoDeleteReplies(false);
}

CouchDocDb::~CouchDocDb() = default;

// A text such as "host:5984" is refused, because the part before the colon is read as the scheme.
std::optional<QUrl> CouchDocDb::parseServerUrl(const QString& text) {
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.isRelative() || url.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return std::nullopt;
    return url;
}

// "/apps/top_work/stories" gives "apps-top_work-stories". A hyphen inside a part becomes "_", so
// "a-b" gives "a_b" while "a/b" gives "a-b". A leading digit or underscore gets a "c" in front,
// and an empty path gives just "c".
QString CouchDocDb::databaseName(const QString& collection) {
    QStringList parts;
    for (const QString& part : collection.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        QString name;
        for (const QChar c : part.toLower()) {
            const bool allowed = (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
                                 (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
                                 c == QLatin1Char('_');
            name.append(allowed ? c : QLatin1Char('_'));
        }
        parts.append(name);
    }
    QString name = parts.join(QLatin1Char('-'));
    // A database name starts with a letter.
    if (name.isEmpty() || !name.front().isLetter())
        name.prepend(QLatin1Char('c'));
    return name;
}

// The first delay must be at least 1, since doubling 0 would never grow. Watches read both values
// at each failure, so a change takes effect from the next one.
void CouchDocDb::setRetryDelays(int firstMs, int maxMs) {
    m_firstRetryMs = std::max(1, firstMs);
    m_maxRetryMs = std::max(m_firstRetryMs, maxMs);
}

// A changes request already waiting keeps the old interval; the next one uses the new.
void CouchDocDb::setHeartbeat(int ms) {
    m_heartbeatMs = std::max(100, ms);
}

QPointer<QObject> CouchDocDb::send(const QByteArray& verb, const QString& path,
                                   const QString& query, const std::optional<Json>& body,
                                   int timeoutMs, QObject* context,
                                   std::function<void(const Answer&)> done) {
    QUrl url = m_server;
    QString base = url.path();
    // `path` starts with a slash, so a server path of "/couch/" becomes "/couch" and yields
    // "/couch/db" without a doubled slash.
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    url.setPath(base + path);
    // The query must arrive percent-encoded, as strict mode does not repair it.
    if (!query.isEmpty())
        url.setQuery(query, QUrl::StrictMode);
    QNetworkRequest request(url);
    request.setTransferTimeout(timeoutMs);
    request.setRawHeader("Accept", "application/json");
    QByteArray payload;
    if (body) {
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        payload = QByteArray::fromStdString(body->dump());
    }
    QNetworkReply* reply = m_network->sendCustomRequest(request, verb, payload);
    // An answer larger than anything this program writes is not read to its end.
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        if (received > maxAnswerBytes && reply->isRunning()) {
            // Marked before the abort, because abort() runs the finished handler immediately and
            // that handler looks for the mark.
            reply->setProperty(tooLargeProperty, true);
            reply->abort();
        }
    });
    // The receiver decides how long the answer is wanted: when it is destroyed, Qt drops the
    // connection and `done` is not called.
    connect(
        reply, &QNetworkReply::finished, context ? context : this, [reply, done = std::move(done)] {
            // Deferred, since the reply is still emitting the signal that led here.
            reply->deleteLater();
            Answer answer;
            const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
            // The status is missing when no HTTP response came, for example on a refused
            // connection. A 404 still counts as reached, so callers must check the status as well.
            answer.reached = status.isValid();
            answer.status = status.toInt();
            answer.error = reply->errorString();
            // A reply cut off for its size is closed: there is nothing to read, and what came
            // is no answer (its status may still say 200).
            const bool cutOff = reply->property(tooLargeProperty).toBool();
            // Asks for one byte more than allowed, which tells an answer of exactly the largest
            // size, still accepted, from a longer one.
            const QByteArray text =
                reply->isOpen() ? reply->read(maxAnswerBytes + 1) : QByteArray();
            if (cutOff) {
                answer.reached = false;
                answer.error = QStringLiteral("answer too large");
            } else if (text.size() <= maxAnswerBytes && !text.isEmpty()) {
                // An answer that is not JSON stays "reached" with a null body; callers that need
                // members notice by not finding them.
                try {
                    answer.body = JsonRead::parse(text);
                } catch (const std::exception& e) {
                    answer.error =
                        QStringLiteral("unreadable answer: %1").arg(QString::fromUtf8(e.what()));
                }
            } else if (text.size() > maxAnswerBytes) {
                answer.reached = false;
                answer.error = QStringLiteral("answer too large");
            }
            // Qt does not support exceptions leaving a slot, so they end here.
            try {
                done(answer);
            } catch (const std::exception& e) {
                LogUtil::d(QStringLiteral("DocDb answer handler failed: %1")
                               .arg(QString::fromUtf8(e.what())));
            }
        });
    return reply;
}

void CouchDocDb::ensureDatabase(const QString& database, QObject* context,
                                std::function<void(bool)> then) {
    // 412 means that the database exists, which is as good as having created it.
    send("PUT", pathOf(database), QString(), std::nullopt, requestTimeoutMs, context,
         [then = std::move(then)](const Answer& answer) {
             then(answer.reached && (answer.status < 300 || answer.status == 412));
         });
}

QString CouchDocDb::add(const QString& collection, const Json& fields) {
    // The id is made here as 32 hexadecimal digits, so it can be returned before the server has
    // heard of the document.
    const QString id = QUuid::createUuid().toString(QUuid::Id128);
    set(collection, id, fields);
    return id;
}

// Returns at once; the three requests follow one another from their answers, and a failure is only
// logged. They use this object as context, so destroying it ends a write still under way.
void CouchDocDb::set(const QString& collection, const QString& id, const Json& fields) {
    const QString database = databaseName(collection);
    const QString docPath = QStringLiteral("/") + QString::fromLatin1(QUrl::toPercentEncoding(id));
    // Anything but an object is written as an empty document. The id is given by the path, and a
    // revision carried along from an earlier read could be outdated, so both are removed.
    Json document = fields.is_object() ? fields : Json::object();
    document.erase("_id");
    document.erase("_rev");
    ensureDatabase(database, this, [this, database, docPath, document](bool ready) {
        if (!ready) {
            LogUtil::d(QStringLiteral("DocDb %1: not written, no database").arg(database));
            return;
        }
        // A document that exists is replaced through its current revision.
        send("GET", pathOf(database, docPath), QString(), std::nullopt, requestTimeoutMs, this,
             [this, database, docPath, document](const Answer& current) mutable {
                 // No revision is found for a new document (404), and the put then creates it.
                 const Json* rev = isObject(current.body) && current.status == 200
                                       ? JsonRead::find(current.body, "_rev")
                                       : nullptr;
                 if (rev && rev->is_string())
                     document["_rev"] = *rev;
                 // If someone else changes the document after its revision was read, the server
                 // answers 409 and this write is logged as failed, not repeated.
                 send("PUT", pathOf(database, docPath), QString(), document, requestTimeoutMs, this,
                      [database](const Answer& written) {
                          if (!written.reached || written.status >= 300)
                              LogUtil::d(QStringLiteral("DocDb %1: write failed (%2) %3")
                                             .arg(database)
                                             .arg(written.status)
                                             .arg(written.error));
                      });
             });
    });
}

// The watch gets no parent, so the caller alone owns it and ends the query by destroying it.
std::unique_ptr<DocDbWatch> CouchDocDb::watch(const DocDbQuery& query) {
    return std::make_unique<CouchWatch>(this, query);
}
