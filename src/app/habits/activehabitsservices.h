#pragma once

#include "domain/thestate.h"
#include "platform/services.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <memory>

class ActiveHabitsSection;

// The program's one tie to the "new habit" links and the home-screen habit list. It is registered
// once and lives as long as the state, so a screen that shows the active habits for a while can
// come and go without taking the registrations with it.
class ActiveHabitsServices : public QObject {
    Q_OBJECT

public:
    // The instance of `state`, made on the first call. Each service is registered with the first
    // time it is given; later calls only add the section.
    static ActiveHabitsServices* attach(ActiveHabitsSection* section, TheState* state,
                                        std::shared_ptr<Analytics> analytics,
                                        std::shared_ptr<LinksHandler> linksHandler,
                                        std::shared_ptr<FgChannel> fgChannel);

private:
    explicit ActiveHabitsServices(TheState* state);
    void registerLinks(const std::shared_ptr<LinksHandler>& linksHandler);
    void registerFgChannel(const std::shared_ptr<FgChannel>& fgChannel);
    // A link asks for a new habit: the newest section still alive opens the editor, once.
    void onNewHabitLink(const std::optional<QString>& name);

    QPointer<TheState> m_state;
    std::shared_ptr<Analytics> m_analytics;
    bool m_linksRegistered = false;
    bool m_fgChannelRegistered = false;
    QList<QPointer<ActiveHabitsSection>> m_sections;
};
