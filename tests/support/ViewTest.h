#pragma once

#include <QImage>
#include <QPointF>
#include <QQuickView>
#include <QRegularExpression>
#include <QSize>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

#include <memory>

class QQmlComponent;
class QQmlEngine;

namespace testing {

// Makes the app's QML module "Vantora" importable: its C++ types are in a
// static library, so their registration must be pulled in explicitly, and its
// files are resources under qrc:/qt/qml.
void registerAppQmlModule(QQmlEngine& engine);

// Loads a view of the app offscreen and drives it with real mouse events.
// Any warning (QML or otherwise) while a ViewTest lives fails the running
// test, unless the test allowed it with allowWarning().
class ViewTest
{
public:
    explicit ViewTest(QSize size = QSize(480, 800));
    ~ViewTest();
    ViewTest(const ViewTest&) = delete;
    ViewTest& operator=(const ViewTest&) = delete;

    // Before loading: what the view sees.
    void setContextProperty(const QString& name, QObject* value);
    void setContextProperty(const QString& name, const QVariant& value);
    void setInitialProperties(const QVariantMap& properties);
    void allowWarning(const QRegularExpression& pattern);

    // Loads the one view of this ViewTest.
    // A file of the module by its path under app/ ("src/Shell.qml" is
    // qrc:/qt/qml/Vantora/src/Shell.qml), or any URL. Fails the test and returns false when the view
    // does not load.
    bool loadModuleFile(const QString& pathInModule);
    bool load(const QUrl& url);
    // QML text that may `import QtQuick` and `import Vantora`.
    bool loadSource(const QByteArray& qml);

    QQuickView& window() { return *m_view; }
    QQmlEngine& engine() { return *m_view->engine(); }
    QQuickItem* root() const;
    // The root or an item below it with this objectName; fails the test when absent.
    QQuickItem* item(const QString& objectName) const;
    QPointF centreOf(const QString& objectName) const;

    // Press and release at the item's centre; fails the test when it is not visible.
    void tap(const QString& objectName);
    void press(QPointF scenePos);
    void move(QPointF scenePos);
    void release(QPointF scenePos);
    void drag(QPointF from, QPointF to, int steps = 10);

    QImage grab();
    // Draws one frame now, as the display would before anyone sees the view:
    // positioners and text lay out in that frame, not when a property changes.
    void renderFrame();
    // Saves into $VANTORA_SCREENSHOTS or build/screenshots; returns the file's path.
    QString saveScreenshot(const QString& name);

    // Every warning seen so far, allowed or not.
    const QStringList& warnings() const { return m_warnings; }

private:
    bool startLoad();
    bool finishLoad(const QUrl& url);
    void onMessage(QtMsgType type, const QString& message);
    static void messageHandler(QtMsgType type, const QMessageLogContext& context,
                               const QString& message);

    std::unique_ptr<QQuickView> m_view;
    QQmlComponent* m_component = nullptr; // a child of the view
    QSize m_size;
    QVariantMap m_initialProperties;
    QList<QRegularExpression> m_allowed;
    QStringList m_warnings;
    QtMessageHandler m_previousHandler = nullptr;
    ViewTest* m_previousActive = nullptr;
};

} // namespace testing
