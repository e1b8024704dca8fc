#pragma once

#include <QObject>
#include <QString>

// One reminder as the user sees it.
struct ShownReminder {
    qint64 id = 0;
    qint64 habitId = 0;
    QString title;
    QString body;
    QString markDoneLabel;
    // The habit's colour (ARGB), for a service that shows an image.
    quint32 color = 0;
};

// Puts reminders on the desktop and reports what the user did with them.
class ReminderPresenter : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // False when the reminder could not be handed to the desktop (no service).
    virtual bool show(const ShownReminder& reminder) = 0;
    // Takes the reminder off the screen, if it is still there.
    virtual void withdraw(qint64 reminderId) = 0;
    virtual void withdrawAll() = 0;

Q_SIGNALS:
    void markDoneRequested(qint64 habitId);
    void openRequested();
};
