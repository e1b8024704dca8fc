#pragma once

#include "domain/jsonread.h"

#include <QList>
#include <QObject>
#include <QString>
#include <memory>
#include <optional>

// One document of a collection: its id and its fields.
struct DocDbDocument {
    QString id;
    Json fields;
};

// A live query of one collection: documents whose `whereField` equals `whereValue` (when given),
// ordered by `orderByDescending` from the highest value (when given), at most `limit` of them.
// Documents without the ordering field are not part of an ordered answer.
struct DocDbQuery {
    QString collection;
    QString whereField;
    Json whereValue;
    QString orderByDescending;
    int limit = 1000;
};

// The answers of one live query: a whole snapshot first, then a new one after every change, for
// as long as the object lives. A lost connection is retried; no snapshot comes while it is down.
class DocDbWatch : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

Q_SIGNALS:
    void snapshot(const QList<DocDbDocument>& documents);
    // The connection failed; a retry follows after `retryInMs`.
    void failed(const QString& reason, int retryInMs);
};

// A document database as the program uses it: collections named by slash-separated paths,
// documents written without waiting for an answer, and live ordered queries.
class DocDb : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Adds a document with a generated id; returns that id at once.
    virtual QString add(const QString& collection, const Json& fields) = 0;
    // Writes the document `id`, replacing what it held.
    virtual void set(const QString& collection, const QString& id, const Json& fields) = 0;
    // Starts a live query; the watch stops when it is destroyed.
    virtual std::unique_ptr<DocDbWatch> watch(const DocDbQuery& query) = 0;
};
