#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QUrl>

// The rules of the tracker and the demo picture, shown when there is no habit yet and on the
// about screen.
class ProductDescription : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The rules in the language of the catalogue in force.
    Q_PROPERTY(QString text READ text NOTIFY textChanged)

public:
    explicit ProductDescription(QObject* parent = nullptr);

    QString text() const;
    Q_INVOKABLE QUrl picture(bool dark) const;

Q_SIGNALS:
    void textChanged();
};
