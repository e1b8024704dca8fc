#pragma once

#include <QObject>
#include <functional>

class QVariantAnimation;

// The own 0..1 transition of an item that shows or hides: `moveTo` runs it from where it stands
// to the new end over the duration, as a behaviour on a number would, or jumps there while the
// item is being made or when there is no duration. The animation is made the first time it runs.
class ShownTransition : public QObject {
public:
    // `apply` takes each new value.
    ShownTransition(QObject* owner, std::function<void(qreal)> apply);

    void moveTo(qreal from, qreal to, int durationMs, bool animate);

private:
    std::function<void(qreal)> m_apply;
    QVariantAnimation* m_animation = nullptr;
};
