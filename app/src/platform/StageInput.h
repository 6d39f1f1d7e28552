#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace platform {

class Stage;

// Placed once at the root of the window: hands every press, move and release
// of its window to the stage, in scene coordinates. It only watches (an event
// filter on the window) and never takes an event, so controls still get it.
class StageInput : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(platform::Stage* stage READ stage WRITE setStage NOTIFY stageChanged)
public:
    explicit StageInput(QQuickItem* parent = nullptr);
    ~StageInput() override;

    Stage* stage() const { return m_stage; }
    void setStage(Stage* stage);

signals:
    void stageChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watch(QQuickWindow* window);
    void onMouse(QEvent* event);
    void onTouch(QEvent* event);

    QPointer<Stage> m_stage;
    QPointer<QQuickWindow> m_window;
    int m_touchId = -1;
};

} // namespace platform
