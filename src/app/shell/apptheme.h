#pragma once

#include "platform/services.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QString>
#include <memory>

class L10nBridge;
class TheState;

// The window's theme holder: light or dark and the colour scheme, read from the stored settings,
// plus the language the user chose. Every screen binds to it; reload() rebuilds the root.
class AppTheme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool dark READ dark NOTIFY changed)
    Q_PROPERTY(int colorSchemeIndex READ colorSchemeIndex NOTIFY changed)
    Q_PROPERTY(QColor primary READ primary NOTIFY changed)
    Q_PROPERTY(QColor accent READ accent NOTIFY changed)
    // Text and icons drawn on the primary and on the accent colour.
    Q_PROPERTY(QColor onPrimary READ onPrimary CONSTANT)
    Q_PROPERTY(QColor onAccent READ onAccent CONSTANT)
    // The language code chosen in the settings; empty while the system's language decides.
    Q_PROPERTY(QString locale READ locale NOTIFY changed)
    // How many colour schemes there are to choose from.
    Q_PROPERTY(int colorSchemesCount READ colorSchemesCount CONSTANT)
public:
    // Reads the stored choices of `state`; without a state (a test of single components) the
    // defaults stand.
    AppTheme(TheState* state, std::shared_ptr<Analytics> analytics, L10nBridge* l10n,
             QObject* parent = nullptr);
    // The theme of the engine's context.
    static AppTheme* create(QQmlEngine* engine, QJSEngine*);

    bool dark() const { return m_dark; }
    int colorSchemeIndex() const { return m_colorSchemeIndex; }
    QColor primary() const;
    QColor accent() const;
    QColor onPrimary() const { return QColor(Qt::white); }
    QColor onAccent() const { return QColor(Qt::white); }
    QString locale() const { return m_locale; }

    static int colorSchemesCount();
    // The primary colour of colour scheme `index`, for the scheme selector.
    Q_INVOKABLE QColor schemePrimary(int index) const;
    // A tone of the primary swatch (50 .. 900); the primary colour for a shade it lacks.
    Q_INVOKABLE QColor primaryShade(int shade) const;

    // Reads the dark flag and the colour scheme index again and rebuilds.
    Q_INVOKABLE void reload();
    // Keeps the language (empty: the system's) across reloads and rebuilds.
    Q_INVOKABLE void setLocale(const QString& languageCode);
    // Switches between light and dark, saves the choice and rebuilds.
    Q_INVOKABLE void toggleDarkTheme();
    Q_INVOKABLE void setColorSchemeIndex(int index);

Q_SIGNALS:
    void changed();
    // The root is built again: after every reload and every change of language.
    void rebuilt();

private:
    void read();
    void logEvent(const QString& name, const AnalyticsParams& parameters);

    QPointer<TheState> m_state;
    std::shared_ptr<Analytics> m_analytics;
    QPointer<L10nBridge> m_l10n;

    bool m_dark = false;
    int m_colorSchemeIndex = 0;
    QString m_locale;
};
