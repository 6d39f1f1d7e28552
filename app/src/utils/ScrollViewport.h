#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlregistration.h>

namespace utils {

class ScrollContent;

// The view of one drag-scroll list: sits at its list's viewport inside its
// parent (the list's container), clips when the content is taller, keeps
// `content` at the list's position and reports the content's height. Presses
// inside it, also those on the rows it holds, start a drag of the active
// list; once the finger has moved past the platform's drag distance the drag
// takes the pointer, so the row pressed is not tapped. A row that takes the
// keyboard focus (Tab) is scrolled into view; in a view that makes only the
// rows in sight, Tab and Shift+Tab go through the rows in the list's order,
// also those not made yet, each brought into view. See ScrollList.h.
//
// A long list gives a ListView or GridView (any Flickable, with `interactive`
// false) as its content: the view is then kept as large as the viewport, the
// list's position becomes the view's contentY and the view's content height
// (with its margins) is the list's, so the view makes only the rows in sight:
//
//      ScrollViewport {
//          list: page.controller.listMc
//          content: rows
//          ListView { id: rows; interactive: false; model: ...; delegate: ... }
//      }
class ScrollViewport : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(utils::ScrollContent* list READ list WRITE setList NOTIFY listChanged)
    Q_PROPERTY(QQuickItem* content READ content WRITE setContent NOTIFY contentChanged)
public:
    explicit ScrollViewport(QQuickItem* parent = nullptr);

    ScrollContent* list() const { return m_list; }
    void setList(ScrollContent* list);
    QQuickItem* content() const { return m_content; }
    void setContent(QQuickItem* content);

signals:
    void listChanged();
    void contentChanged();

protected:
    bool childMouseEventFilter(QQuickItem* item, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    // A mouse wheel or touchpad moves the content within its range, for
    // desktop runs of the app.
    void wheelEvent(QWheelEvent* event) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void placeContent();
    void reportHeight();

private:
    void placeSelf();
    double viewHeight() const;
    QPointF inContainer(QPointF scenePos) const;
    bool startDrag(QPointF scenePos);
    void dragTo(QPointF scenePos);
    void endDrag();
    void showFocused();
    bool focusRowOutOfSight(bool forward);
    bool focusRow(int first, bool forward);
    void showRow(int index);

    QPointer<ScrollContent> m_list;
    QPointer<QQuickItem> m_content;
    QList<QMetaObject::Connection> m_listConnections;
    QList<QMetaObject::Connection> m_contentConnections;
    QMetaObject::Connection m_focusConnection;
    QPointer<QQuickWindow> m_window;
    // The view is being positioned here: its contentY is not put back.
    bool m_positioning = false;
    // The content is a Flickable that makes its own rows.
    bool m_isView = false;
    QPointF m_pressAt;
    bool m_tracking = false;
    bool m_stolen = false;
};

} // namespace utils
