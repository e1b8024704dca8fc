#pragma once

#include "domain/thestate.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

// Whether one feature of the program is on, following every change of the state (a developer
// may switch features while the program runs): FeatureFlag { name: "DUMP" }.
class FeatureFlag : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed)
    Q_PROPERTY(bool on READ isOn NOTIFY changed)

public:
    explicit FeatureFlag(QObject* parent = nullptr);
    void setState(TheState* state);

    void classBegin() override {}
    // A flag made by QML follows its engine's state.
    void componentComplete() override;

    const QString& name() const { return m_name; }
    void setName(const QString& name);
    bool isOn() const { return m_state && m_state->isFeatureNamedOn(m_name); }

Q_SIGNALS:
    void changed();

private:
    QPointer<TheState> m_state;
    QString m_name;
};
