#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QString>
#include <QUrl>

class L10nBridge;

// The rules of the tracker and the demo picture, shown when there is no habit yet and on the
// about screen.
class ProductDescription : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The rules in the language of the catalogue in force.
    Q_PROPERTY(QString text READ text NOTIFY textChanged)

public:
    explicit ProductDescription(L10nBridge* l10n, QObject* parent = nullptr);
    static ProductDescription* create(QQmlEngine* engine, QJSEngine*);

    QString text() const;
    // The rules in Russian or in English.
    static QString textIn(bool russian);
    Q_INVOKABLE QUrl picture(bool dark) const;

Q_SIGNALS:
    void textChanged();

private:
    QPointer<L10nBridge> m_l10n;
};
