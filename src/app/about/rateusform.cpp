/*
 * Carries one visit to the rating panel from its stars to its thanks, reporting each step as a
 * "rate_us" event. Completion, or a direct call of attach, hands in the collaborators and resets
 * the visit. Four or five stars then lead to the store, fewer to the text form, and both ways end
 * in markDone, which stores the flag that the next attach reads.
 */
#include "rateusform.h"

#include "aboutinfo.h"
#include "appcontext.h"
#include "save_habit/formtext.h"
#include "startup/logutil.h"


RateUsForm::RateUsForm(QObject* parent)
    : QObject(parent) {}

void RateUsForm::componentComplete() {
    // A repo attached before completion stays; the context's objects do not replace it.
    if (m_repo)
        return;
    AppContext* app = AppContext::of(this);
    if (!app || !app->di())
        return;
    std::shared_ptr<UrlLauncher> launcher = app->di()->urlLauncher();
    attach(app->di()->repo(), app->analytics(), [launcher] {
        if (launcher)
            launcher->askToLaunchUrl(AboutInfo::storePageUrl());
    });
}

void RateUsForm::attach(std::shared_ptr<Repo> repo, std::shared_ptr<Analytics> analytics,
                        std::function<void()> openStore) {
    m_repo = std::move(repo);
    m_analytics = std::move(analytics);
    m_openStore = std::move(openStore);
    // Read once per attach: markDone sets the stored flag but not this copy, so the open panel
    // does not change its branch under the user.
    m_openedDone = m_repo && m_repo->rateUsDone().get();
    m_rating = 0;
    m_thanked = false;
    Q_EMIT changed();
}

void RateUsForm::rate(int stars) {
    if (m_openedDone || m_rating != 0 || stars < 1 || stars > 5) {
        LogUtil::d(QStringLiteral("RateUs: rating %1 refused").arg(stars));
        return;
    }
    m_rating = stars;
    log({{QStringLiteral("rate"), QStringLiteral("q_%1").arg(stars)}});
    Q_EMIT changed();
}

void RateUsForm::leaveStoreReview() {
    if (!showStoreButton() || m_thanked)
        return;
    log({{QStringLiteral("to_google_play"), QStringLiteral("q_%1").arg(m_rating)}});
    // Marked before the store opens, so a second press finds m_thanked set and returns.
    markDone();
    if (m_openStore)
        m_openStore();
}

bool RateUsForm::canSend(const QString& text) {
    return !text.trimmed().isEmpty();
}

QString RateUsForm::fitText(const QString& text) {
    return FormText::fitParagraph(text, maxTextLength);
}

void RateUsForm::send(const QString& text) {
    if (!showTextForm() || m_thanked)
        return;
    const QString key =
        m_openedDone ? QStringLiteral("text_after_done") : QStringLiteral("text_after_rate");
    // rate refuses stars when the panel opened done, so that case logs "q_null", while three stars
    // log "q_3".
    const QString rating = m_rating > 0 ? QString::number(m_rating) : QStringLiteral("null");
    log({{key, text.left(maxTextLength)},
         {QStringLiteral("feedback"), QStringLiteral("q_") + rating}});
    markDone();
}

void RateUsForm::log(const AnalyticsParams& parameters) const {
    if (m_analytics)
        m_analytics->logEvent(QStringLiteral("rate_us"), parameters);
}

void RateUsForm::markDone() {
    if (m_repo)
        m_repo->rateUsDone().set(true);
    m_thanked = true;
    Q_EMIT changed();
}
