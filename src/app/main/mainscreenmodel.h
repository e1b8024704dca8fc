#pragma once

#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQmlParserStatus>
#include <QVariantList>
#include <QVariantMap>
#include <memory>

class AppContext;
class TheState;

// The texts of the welcome dialog; all empty on systems that are not greeted.
class WelcomeTexts {
    Q_GADGET
    QML_VALUE_TYPE(welcomeTexts)
    Q_PROPERTY(bool shown READ isShown CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString message MEMBER message CONSTANT)
    Q_PROPERTY(QString negative MEMBER negative CONSTANT)
    Q_PROPERTY(QString positive MEMBER positive CONSTANT)

public:
    bool isShown() const { return !title.isEmpty(); }

    QString title;
    QString message;
    QString negative;
    QString positive;
};

// What the main screen shows and does: its sections (active habits, plans, statistics and,
// while the flag is on, stories), the bottom bar with "More" and its menu, the back action and
// the welcome dialog. The screen binds to it and forwards taps.
class MainScreenModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    // One {icon, label, title, content} per section, in bottom bar order.
    Q_PROPERTY(QVariantList sections READ sections NOTIFY sectionsChanged)
    Q_PROPERTY(int sectionCount READ sectionCount NOTIFY sectionsChanged)
    Q_PROPERTY(bool storiesOn READ storiesOn NOTIFY sectionsChanged)
    Q_PROPERTY(bool changeTodayOn READ changeTodayOn NOTIFY sectionsChanged)
    Q_PROPERTY(QString moreLabel READ moreLabel NOTIFY sectionsChanged)
    // One {key, title, icon, accent} per entry of the "More" menu.
    Q_PROPERTY(QVariantList menuEntries READ menuEntries NOTIFY sectionsChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged)
    // The title bar text of the selected section.
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(WelcomeTexts welcome READ welcome CONSTANT)
public:
    explicit MainScreenModel(QObject* parent = nullptr);

    // The state, catalogue, navigation and services of the engine's context.
    void classBegin() override {}
    // Its engine's context is known once the object is complete.
    void componentComplete() override;

    // The welcome dialog's texts for a desktop system named "Linux" or "Windows".
    static WelcomeTexts welcomeFor(const QString& systemName);

    QVariantList sections() const;
    int sectionCount() const { return storiesOn() ? 4 : 3; }
    bool storiesOn() const;
    bool changeTodayOn() const;
    QString moreLabel() const;
    QVariantList menuEntries() const;
    int selectedIndex() const { return m_selectedIndex; }
    QString title() const;
    WelcomeTexts welcome() const;

    // A tap on bottom bar entry `index`; answers true for "More", whose menu the screen opens.
    Q_INVOKABLE bool tap(int index);
    // The back action: returns to the first section and answers true, or answers false on the
    // first section so that the action goes on.
    Q_INVOKABLE bool back();
    // Runs the "More" menu entry with this key.
    Q_INVOKABLE void choose(const QString& key);
    // Only a positive answer opens the mobile app's store page.
    Q_INVOKABLE void onWelcomeAnswered(const QJSValue& answer);

Q_SIGNALS:
    void sectionsChanged();
    void selectedIndexChanged();
    void titleChanged();

private:
    QString pick(const char* english, const char* russian) const;
    TheState* state() const;
    void logEvent(const QString& name, const QList<QPair<QString, QString>>& parameters);
    void onStateChanged();
    void select(int index);

    QPointer<AppContext> m_app;
    int m_selectedIndex = 0;
};
