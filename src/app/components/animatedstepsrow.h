#pragma once

#include <QPointer>
#include <QQmlListProperty>
#include <QQuickItem>
#include <QtQmlIntegration/qqmlintegration.h>

class RowStretch;
class ShownTransition;

// Opens and closes one row of step cells: while `shown` changes, its height and the vertical
// scale of its content about the content's centre follow an eased-in animation of its own over
// `duration`, from wherever the last one stood. One item doing all of it: every card has a row of
// these, most of them closed, and a row built of QML parts cost a card several objects and a dozen
// bindings each.
class AnimatedStepsRow : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool shown READ shown WRITE setShown NOTIFY shownChanged)
    Q_PROPERTY(int duration READ duration WRITE setDuration NOTIFY durationChanged)
    // Linear progress of the own animation, 0 closed to 1 open; the row follows it through the
    // ease-in curve (`value`).
    Q_PROPERTY(qreal progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(qreal value READ value NOTIFY progressChanged)
    // The row's content: the first item given, centred in the row and stretched by `value`.
    Q_PROPERTY(QQmlListProperty<QQuickItem> content READ content)
    Q_PROPERTY(QQuickItem* child READ child NOTIFY childChanged)
    Q_CLASSINFO("DefaultProperty", "content")

public:
    explicit AnimatedStepsRow(QQuickItem* parent = nullptr);
    ~AnimatedStepsRow() override;

    bool shown() const { return m_shown; }
    void setShown(bool shown);
    int duration() const { return m_duration; }
    void setDuration(int duration);
    qreal progress() const { return m_progress; }
    qreal value() const;
    QQmlListProperty<QQuickItem> content();
    QQuickItem* child() const { return m_child; }

Q_SIGNALS:
    void shownChanged();
    void durationChanged();
    void progressChanged();
    void childChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    static void appendContent(QQmlListProperty<QQuickItem>* list, QQuickItem* item);
    static qsizetype contentCount(QQmlListProperty<QQuickItem>* list);
    static QQuickItem* contentAt(QQmlListProperty<QQuickItem>* list, qsizetype index);

    void setProgress(qreal progress);
    // Places the holder and sizes the row for the current value and content.
    void layOut();

    bool m_shown = true;
    int m_duration = 500;
    qreal m_progress = 1;
    // The holder carries the content, its stretch and its visibility.
    QQuickItem* m_holder = nullptr;
    RowStretch* m_stretch = nullptr;
    QPointer<QQuickItem> m_child;
    ShownTransition* m_transition = nullptr;
};
