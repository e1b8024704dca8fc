#pragma once

#include <QList>
#include <QString>

class NewsCallbacks;

// One entry of the news screen: an announcement card, or the information block about the program
// that stands among them. The announcement texts are Russian in every language; only the labels
// that have two forms follow the catalogue.
struct NewsEntry {
    enum class Action { OpenRoute, NewHabit, NewFutureHabit, LaunchUrl };
    // The feature an entry announces; its entry is left out while the feature is off.
    enum class Needs { Nothing, DesktopWindows, Dump, Stories };

    QString kind;
    Needs needs = Needs::Nothing;
    // Plain text; empty for the two entries with a link in their text and for the information
    // block.
    QString text;
    // The text with a link: `lead`, a bold "P.S.", `middle`, the link `linkText` to `linkHref`
    // (a "mailto:" address or a web address), `tail`.
    QString lead;
    QString middle;
    QString linkText;
    QString linkHref;
    QString tail;
    // Below "top_work_news/assets/".
    QString picture;
    // A Material Icons ligature.
    QString icon;
    QString labelRu;
    // Empty: the label has one form only.
    QString labelEn;
    // The button's own colour, "#rrggbb".
    QString color;
    Action action = Action::OpenRoute;
    // The route, the new habit's name or the address, by `action`.
    QString argument;
    bool authors = false;

    bool isRich() const { return !linkText.isEmpty(); }
    QString label(bool ru) const { return ru || labelEn.isEmpty() ? labelRu : labelEn; }
    // The text with a link as styled text: "P.S." bold, the link as an anchor.
    QString richText() const;
    // "qrc:/top_work_news/assets/…", or empty for the information block.
    QString pictureUrl() const;
};

// Every entry in the screen's order, whatever the features.
const QList<NewsEntry>& allNewsEntries();
// The entries the features in force allow.
QList<NewsEntry> shownNewsEntries(const NewsCallbacks& callbacks);
