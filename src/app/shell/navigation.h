#pragma once

#include "entity/habit.h"
#include "habits/edithabitresult.h"
#include "platform/services.h"
#include "save_habit/savehabitargs.h"

#include <QJSValue>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <optional>

class L10nBridge;

// The named screens and the back stack. It decides what a route opens; the window's StackView
// follows its push and pop requests, and every screen shown is reported to analytics.
class Navigation : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int depth READ depth NOTIFY stackChanged)
    Q_PROPERTY(QString currentRoute READ currentRoute NOTIFY stackChanged)
public:
    static inline const QString rootRoute = QStringLiteral("/");
    static inline const QString saveHabitRoute = QStringLiteral("/save_habit");

    // What a route shows: a QML file and the properties it starts with.
    struct Screen {
        QUrl source;
        QVariantMap properties;
    };

    // What the opener of the habit editor is told once it closes.
    using EditHabitResultHandler = std::function<void(const EditHabitResult&)>;

    // Placeholder titles come from `l10n`; every screen shown is reported to `analytics`.
    Navigation(L10nBridge* l10n, std::shared_ptr<Analytics> analytics, QObject* parent = nullptr);
    // The navigation of the engine's context.
    static Navigation* create(QQmlEngine* engine, QJSEngine*);
    // Refused requests from QML throw their errors into this engine.
    void setEngine(QJSEngine* engine) { m_engine = engine; }

    // Every name of the route table, "/" first; "/save_habit" is not among them.
    static QStringList routeNames();
    // The screen of a table route, a placeholder while its screen is not built; none for names
    // outside the table.
    std::optional<Screen> screenOf(const QString& route) const;
    // The editor's screen for valid arguments, else the reason they are refused: an archived
    // habit is not edited.
    std::optional<Screen> saveHabitScreen(const SaveHabitArgs& args, QString* refusal) const;

    int depth() const { return int(m_entries.size()); }
    QString currentRoute() const;

    // For C++ callers: false, with a log line, when the route is refused.
    bool push(const QString& route);
    // `onResult` is called once, when the editor closes.
    bool pushSaveHabit(const SaveHabitArgs& args, EditHabitResultHandler onResult = {});

    // Starts over with only "/" on the stack; `rootProperties` go to the main screen.
    Q_INVOKABLE void start(const QVariantMap& rootProperties = {});
    // Opens a route of the table. A refused route throws an error and opens nothing.
    Q_INVOKABLE bool open(const QString& route);
    // The editor's arguments for a new habit; empty texts prefill nothing.
    Q_INVOKABLE SaveHabitArgs newHabitArgs(const QString& name = QString(),
                                           const QString& motivation = QString(),
                                           bool canPlanForFuture = true) const;
    // The editor's arguments for an existing habit.
    Q_INVOKABLE SaveHabitArgs editHabitArgs(const Habit& habit) const;
    // Opens the habit editor. `onResult`, a function, is called once it closes, with its
    // editHabitResult. Refused arguments throw an error and open nothing.
    Q_INVOKABLE bool openSaveHabit(const SaveHabitArgs& args,
                                   const QJSValue& onResult = QJSValue());
    // Closes the screen on top, answering nothing to its opener; the first screen stays.
    Q_INVOKABLE bool back();
    // Closes the habit editor on top with its answer for the opener.
    Q_INVOKABLE bool closeWith(const EditHabitResult& result);

Q_SIGNALS:
    void resetRequested(const QUrl& source, const QVariantMap& properties);
    void pushRequested(const QUrl& source, const QVariantMap& properties);
    void popRequested();
    void stackChanged();

private:
    struct Entry {
        QString route;
        EditHabitResultHandler onResult;
    };

    bool ru() const;
    void pushScreen(const QString& route, const Screen& screen, EditHabitResultHandler onResult);
    bool pop(const std::optional<EditHabitResult>& result);
    void reportShown(const QString& route);
    void throwError(const QString& message);

    QPointer<L10nBridge> m_l10n;
    std::shared_ptr<Analytics> m_analytics;
    QList<Entry> m_entries;
    std::function<void(const QString&)> m_observer;
    QPointer<QJSEngine> m_engine;
};
