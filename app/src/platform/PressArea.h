#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace platform {

// Reports a press on it as `controller.press(name)`, for parts that follow a
// finger (the move and the release come from the Stage, wherever they are).
// One that its view makes a button to accessibility (a day of the calendar)
// is pressed the same way by a screen reader's press and by Return or Space
// while it has the focus; a bare swipe area stays out of the Tab chain and
// the accessibility tree.
class PressArea : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QObject* controller READ controller WRITE setController NOTIFY controllerChanged)
public:
    explicit PressArea(QQuickItem* parent = nullptr);

    QString name() const { return m_name; }
    void setName(const QString& name);
    QObject* controller() const { return m_controller; }
    void setController(QObject* controller);

    Q_INVOKABLE void accessiblePressAction();

signals:
    void nameChanged();
    void controllerChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void componentComplete() override;
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;

private:
    void pressIfActive();

    QString m_name;
    QPointer<QObject> m_controller;
};

} // namespace platform
