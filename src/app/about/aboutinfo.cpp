/*
 * Builds the rich text of the information block and hands links to the URL launcher. The QML
 * engine gets the singleton from create(); authorsText() gathers name, version and catalogue into
 * an AuthorsText, whose html() joins the pieces through small helpers that escape what they are
 * given. An href passed to openLink() is sorted by the same mailto: prefix that mail() writes.
 */
#include "aboutinfo.h"

#include "appcontext.h"
#include "l10n/applocalizations.h"
#include "l10nbridge.h"
#include "platform/services.h"
#include "shell/links.h"

namespace {

QString escaped(const QString& text) {
    return text.toHtmlEscaped();
}

QString link(const QString& href, const QString& shown) {
    // Both values go in through one arg() call, so a %1 or %2 inside href stays literal; with
    // chained calls the second could replace it.
    return QStringLiteral("<a href=\"%1\">%2</a>").arg(escaped(href), escaped(shown));
}

QString bold(const QString& text) {
    return QStringLiteral("<b>%1</b>").arg(escaped(text));
}

QString mail(const QString& address) {
    return link(QStringLiteral("mailto:") + address, address);
}

const QString gap = QStringLiteral("<br><br>");

} // namespace

QString AuthorsText::html(const AppLocalizations& l10n) const {
    // Catalogue strings set directly into the text are escaped here, while bold() and link()
    // escape their own arguments; escaping those beforehand would turn & into &amp;amp;.
    QString text = escaped(l10n.application()) + QLatin1Char(' ') + bold(appNameWithFlavor) +
                   QStringLiteral("<br>");
    text += escaped(l10n.version()) + QStringLiteral(": ") + bold(versionFormatted);
    text += gap + escaped(l10n.onAndroid()) + QStringLiteral(": ") +
            link(Links::storePage, l10n.onAndroidText());
    text += gap + escaped(l10n.onLinux()) + QStringLiteral(": ") +
            link(Links::snapStore, l10n.onLinuxText());
    // The only optional entry: without the flag the text goes straight from Linux to the web.
    if (windows)
        text += gap + escaped(l10n.onWindows()) + QStringLiteral(": ") +
                link(Links::windowsDownload, l10n.download());
    text += gap + escaped(l10n.onWeb()) + QStringLiteral(": ") +
            link(Links::demoSite, Links::demoSiteAddress);
    text += gap + QStringLiteral("Telegram: ") + link(Links::telegram, Links::telegramHandle);
    text += gap + QStringLiteral("Web-Site: ") + link(Links::webSite, Links::webSiteAddress);
    text += gap + link(Links::pdfTracker, l10n.pdfTracker());
    text += gap + escaped(l10n.developer()) + QStringLiteral(": ") + escaped(l10n.developerName()) +
            QStringLiteral(" (") + mail(Links::developerEmail) + QLatin1Char(')');
    text += gap + escaped(l10n.designer()) + QStringLiteral(": ") + escaped(l10n.designerName()) +
            QStringLiteral(" (") + mail(Links::designerEmail) + QLatin1Char(')');
    return text;
}

AboutInfo::AboutInfo(AppContext* app, std::shared_ptr<UrlLauncher> urlLauncher, QObject* parent)
    : QObject(parent)
    , m_app(app)
    , m_urlLauncher(std::move(urlLauncher)) {}

AboutInfo* AboutInfo::create(QQmlEngine* engine, QJSEngine*) {
    AppContext* context = AppContext::of(engine);
    // Without a context or its services the object is still created, with a null launcher that
    // turns the open calls into no-ops.
    return new AboutInfo(context,
                         context && context->di() ? context->di()->urlLauncher() : nullptr);
}

QString AboutInfo::authorsText(bool ru, bool windows) const {
    // m_app is a QPointer and reads as null once the context is destroyed; name and version are
    // then empty.
    const AuthorsText text{m_app ? m_app->appNameWithFlavor() : QString(),
                           m_app ? m_app->versionFormatted() : QString(), windows};
    const AppLocalizations& l10n = catalogueOf(m_app ? m_app->l10n() : nullptr);
    // The bridge already speaks the language asked for; `ru` is what makes QML ask again.
    Q_UNUSED(ru)
    return text.html(l10n);
}

void AboutInfo::openLink(const QString& href) const {
    if (!m_urlLauncher)
        return;
    static const QString mailto = QStringLiteral("mailto:");
    // The prefix is cut off before the call: "mailto:someone" reaches the mail request as
    // "someone".
    if (href.startsWith(mailto))
        m_urlLauncher->askToSendEmail(href.mid(mailto.size()));
    else
        m_urlLauncher->askToLaunchUrl(href);
}

void AboutInfo::openStorePage() const {
    if (m_urlLauncher)
        m_urlLauncher->askToLaunchUrl(Links::storePage);
}

QString AboutInfo::storePageUrl() {
    return Links::storePage;
}
