/*
 * Passes the state's changed() on as its own, so that a binding to `on` asks the state again by
 * name; the answer itself is not stored here.
 */
#include "featureflag.h"

#include "appcontext.h"

FeatureFlag::FeatureFlag(QObject* parent)
    : QObject(parent) {}

void FeatureFlag::componentComplete() {
    if (m_state)
        return;
    if (AppContext* context = AppContext::of(this))
        setState(context->state());
}

void FeatureFlag::setState(TheState* state) {
    // Otherwise a replaced state would keep triggering changed() here.
    if (m_state)
        disconnect(m_state, nullptr, this, nullptr);
    m_state = state;
    if (m_state)
        connect(m_state, &TheState::changed, this, &FeatureFlag::changed);
    Q_EMIT changed();
}

void FeatureFlag::setName(const QString& name) {
    if (m_name == name)
        return;
    m_name = name;
    Q_EMIT changed();
}
