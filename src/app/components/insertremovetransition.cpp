/*
 * Keeps a child in an inner holder and sizes, places and fades that holder by `animation`. Items
 * declared inside go under the holder, whose change reports lead to `findChild`, which picks the
 * child and listens to its sizes. The setters, those size signals and the item's own size changes
 * end in `layOut`, which hands the current values to `layOutGrowing`. That writes the implicit
 * size, so a height that follows it comes back through `geometryChange` for another pass.
 */
#include "insertremovetransition.h"

// Tells its owner when its children change.
class InsertRemoveTransition::Holder : public QQuickItem {
public:
    explicit Holder(InsertRemoveTransition* owner)
        : QQuickItem(owner)
        , m_owner(owner) {}

    // The owner goes first: from then on there is nobody to tell.
    void forget() { m_owner = nullptr; }

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override {
        QQuickItem::itemChange(change, data);
        // Either change starts a fresh search, since taking out the first child can move another
        // into its place.
        if (m_owner && (change == ItemChildAddedChange || change == ItemChildRemovedChange))
            m_owner->findChild();
    }

private:
    InsertRemoveTransition* m_owner;
};

InsertRemoveTransition::InsertRemoveTransition(QQuickItem* parent)
    : QQuickItem(parent)
    , m_holder(new Holder(this)) {}

InsertRemoveTransition::~InsertRemoveTransition() {
    // The child goes with the holder; it must not report sizes on the way.
    m_holder->forget();
    if (m_child)
        disconnect(m_child, nullptr, this, nullptr);
}

void InsertRemoveTransition::setAnimation(qreal animation) {
    if (animation == m_animation)
        return;
    m_animation = animation;
    Q_EMIT animationChanged();
    // `sizeValue` and `opacityValue` are computed from `m_animation` on reading, so their bindings
    // need this signal to update.
    Q_EMIT valuesChanged();
    layOut();
}

void InsertRemoveTransition::setParams(const AnimationParams& params) {
    if (params == m_params)
        return;
    m_params = params;
    Q_EMIT paramsChanged();
    Q_EMIT valuesChanged();
    layOut();
}

void InsertRemoveTransition::setVerticalAlignment(int alignment) {
    if (alignment == m_verticalAlignment)
        return;
    m_verticalAlignment = alignment;
    Q_EMIT verticalAlignmentChanged();
    layOut();
}

QQmlListProperty<QObject> InsertRemoveTransition::content() {
    return QQmlListProperty<QObject>(this, nullptr, &InsertRemoveTransition::appendContent,
                                     &InsertRemoveTransition::contentCount,
                                     &InsertRemoveTransition::contentAt,
                                     &InsertRemoveTransition::clearContent);
}

void InsertRemoveTransition::appendContent(QQmlListProperty<QObject>* list, QObject* object) {
    auto* self = static_cast<InsertRemoveTransition*>(list->object);
    if (!object)
        return;
    self->m_content.append(object);
    // Reparenting an item calls `findChild` through the holder before this returns. Other objects
    // get a parent only if they have none.
    if (auto* item = qobject_cast<QQuickItem*>(object))
        item->setParentItem(self->m_holder);
    else if (!object->parent())
        object->setParent(self);
}

qsizetype InsertRemoveTransition::contentCount(QQmlListProperty<QObject>* list) {
    return static_cast<InsertRemoveTransition*>(list->object)->m_content.size();
}

// An object destroyed elsewhere leaves a null entry: `contentCount` still counts it, and this
// answers null for it as for an index out of range.
QObject* InsertRemoveTransition::contentAt(QQmlListProperty<QObject>* list, qsizetype index) {
    const auto* self = static_cast<InsertRemoveTransition*>(list->object);
    return index >= 0 && index < self->m_content.size() ? self->m_content[index].data() : nullptr;
}

void InsertRemoveTransition::clearContent(QQmlListProperty<QObject>* list) {
    auto* self = static_cast<InsertRemoveTransition*>(list->object);
    // Each item taken out of the holder starts a new search: with two items, the second is briefly
    // the child before it goes too.
    for (const QPointer<QObject>& object : std::as_const(self->m_content)) {
        if (auto* item = qobject_cast<QQuickItem*>(object.data()))
            item->setParentItem(nullptr);
    }
    self->m_content.clear();
}

void InsertRemoveTransition::findChild() {
    const QList<QQuickItem*> items = m_holder->childItems();
    QQuickItem* child = items.isEmpty() ? nullptr : items.constFirst();
    if (child == m_child)
        return;
    if (m_child)
        disconnect(m_child, nullptr, this, nullptr);
    m_child = child;
    if (child) {
        // These are the two sizes `layOutGrowing` reads from the child.
        connect(child, &QQuickItem::heightChanged, this, &InsertRemoveTransition::layOut);
        connect(child, &QQuickItem::implicitWidthChanged, this,
                &InsertRemoveTransition::layOut);
    }
    Q_EMIT childChanged();
    layOut();
}

void InsertRemoveTransition::componentComplete() {
    QQuickItem::componentComplete();
    layOut();
}

void InsertRemoveTransition::geometryChange(const QRectF& newGeometry,
                                            const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // A mere move needs no layout, as the holder is placed relative to this item.
    if (newGeometry.size() != oldGeometry.size())
        layOut();
}

void InsertRemoveTransition::layOut() {
    layOutGrowing(this, m_holder, m_child, sizeValue(), opacityValue(), m_verticalAlignment);
}

void layOutGrowing(QQuickItem* host, QQuickItem* holder, const QQuickItem* child, qreal size,
                   qreal opacity, int verticalAlignment) {
    const qreal childHeight = child ? child->height() : 0;
    holder->setSize(QSizeF(host->width(), childHeight));
    // With a child 100 high, a size of 0.4 and a host as high as its implicit 40, the holder
    // stands at 0 for top, -60 for bottom and -30 for centre. Other alignment values count as
    // centre.
    holder->setY(verticalAlignment == Qt::AlignTop      ? 0
                 : verticalAlignment == Qt::AlignBottom ? host->height() - childHeight
                                                        : (host->height() - childHeight) / 2);
    holder->setOpacity(opacity);
    // A child that has shrunk away takes no input.
    holder->setVisible(size > 0 || opacity > 0);
    host->setImplicitWidth(child ? child->implicitWidth() : 0);
    host->setImplicitHeight(childHeight * size);
    host->setClip(size < 1);
}
