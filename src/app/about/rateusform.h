#pragma once

#include "domain/repo.h"
#include "platform/services.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>
#include <functional>
#include <memory>

// The rating and feedback panel: the stars, what follows a rating, the short feedback text and
// the thanks. Ratings and texts go to the analytics sink; once the user has rated in the store
// or written to us, the panel only offers the text.
class RateUsForm : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    // The user had rated or written before the panel opened.
    Q_PROPERTY(bool openedDone READ openedDone NOTIFY changed)
    // 1..5, or 0 before a rating.
    Q_PROPERTY(int rating READ rating NOTIFY changed)
    Q_PROPERTY(bool showStars READ showStars NOTIFY changed)
    Q_PROPERTY(bool showStoreButton READ showStoreButton NOTIFY changed)
    Q_PROPERTY(bool showTextForm READ showTextForm NOTIFY changed)
    // The text form thanks for the rating that opened it.
    Q_PROPERTY(bool thanksForRating READ thanksForRating NOTIFY changed)
    Q_PROPERTY(bool thanked READ thanked NOTIFY changed)
    // The longest feedback text.
    Q_PROPERTY(int maxLength READ maxLength CONSTANT)

public:
    static constexpr int maxTextLength = 100;

    explicit RateUsForm(QObject* parent = nullptr);
    // `openStore` opens the mobile application's page in the store.
    void attach(std::shared_ptr<Repo> repo, std::shared_ptr<Analytics> analytics,
                std::function<void()> openStore);

    void classBegin() override {}
    void componentComplete() override;

    static int maxLength() { return maxTextLength; }
    bool openedDone() const { return m_openedDone; }
    int rating() const { return m_rating; }
    bool showStars() const { return !m_openedDone; }
    bool showStoreButton() const { return !m_openedDone && m_rating >= 4; }
    bool showTextForm() const { return m_openedDone || (m_rating >= 1 && m_rating <= 3); }
    bool thanksForRating() const { return m_rating > 0; }
    bool thanked() const { return m_thanked; }

    // The first rating counts; the stars are no buttons after it.
    Q_INVOKABLE void rate(int stars);
    Q_INVOKABLE void leaveStoreReview();
    // The button's rule; sending itself takes any text.
    Q_INVOKABLE static bool canSend(const QString& text);
    // What the feedback field keeps of a typed or pasted text: one line of at most maxLength
    // UTF-16 units, not ending in half a character.
    Q_INVOKABLE static QString fitText(const QString& text);
    Q_INVOKABLE void send(const QString& text);

Q_SIGNALS:
    void changed();

private:
    void log(const AnalyticsParams& parameters) const;
    void markDone();

    std::shared_ptr<Repo> m_repo;
    std::shared_ptr<Analytics> m_analytics;
    std::function<void()> m_openStore;
    bool m_openedDone = false;
    int m_rating = 0;
    bool m_thanked = false;
};
