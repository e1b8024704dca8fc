#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QString>
#include <memory>

class AppContext;
class AppLocalizations;
class UrlLauncher;

// The information block's pieces as styled text: names in bold, each outside address a link.
struct AuthorsText {
    QString appNameWithFlavor;
    QString versionFormatted;
    bool windows = false;

    QString html(const AppLocalizations& l10n) const;
};

// What the about and feedback screens open outside the program, and the information block's text
// for the language, the version and the features in force.
class AboutInfo : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    AboutInfo(AppContext* app, std::shared_ptr<UrlLauncher> urlLauncher, QObject* parent = nullptr);
    static AboutInfo* create(QQmlEngine* engine, QJSEngine*);

    // QML passes the language and the Windows flag it binds to, so that the text follows them.
    Q_INVOKABLE QString authorsText(bool ru, bool windows) const;
    // "mailto:" addresses go to the mail program, the rest to the browser.
    Q_INVOKABLE void openLink(const QString& href) const;
    Q_INVOKABLE void openStorePage() const;
    static QString storePageUrl();

private:
    QPointer<AppContext> m_app;
    std::shared_ptr<UrlLauncher> m_urlLauncher;
};
