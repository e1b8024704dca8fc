#pragma once

#include "news/newsentries.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQmlIntegration/qqmlintegration.h>
#include <memory>

class AppContext;
class L10nBridge;
class NewsCallbacks;
class TheState;

// The entries of the news screen the features in force allow, in their order; follows a switch of
// a feature and a change of language, and runs an entry's button and the links of its text.
class NewsListModel : public QAbstractListModel, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT

public:
    enum Role {
        KindRole = Qt::UserRole + 1,
        TextRole,
        RichTextRole,
        PictureRole,
        IconRole,
        LabelRole,
        ButtonColorRole,
        AuthorsRole,
    };
    Q_ENUM(Role)

    explicit NewsListModel(QObject* parent = nullptr);
    // For a test without a QML engine; a model made by QML attaches to its engine's context.
    void attach(std::shared_ptr<NewsCallbacks> callbacks, TheState* state, L10nBridge* l10n,
                AppContext* app);

    void classBegin() override {}
    void componentComplete() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const QList<NewsEntry>& entries() const { return m_entries; }

    // The entry's button: a screen, the editor for a new habit, the planned habits or an outside
    // address. False when nothing could be opened.
    Q_INVOKABLE bool activate(int row);
    // A link of an entry's text or of the information block: "mailto:" addresses go to the mail
    // program, the rest to the browser.
    Q_INVOKABLE void openLink(const QString& href);

private:
    void refresh();
    bool ru() const;

    std::shared_ptr<NewsCallbacks> m_callbacks;
    QPointer<TheState> m_state;
    QPointer<L10nBridge> m_l10n;
    QPointer<AppContext> m_app;
    QList<NewsEntry> m_entries;
};
