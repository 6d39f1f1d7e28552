#pragma once

#include <QDBusVirtualObject>
#include <QPointer>

namespace platform {

// Answers a screen reader's question for an object's attributes over
// Linux's accessibility bus, which Qt's bridge answers with none: a field
// tells its hint as `placeholder-text`. Every other call goes on to Qt's
// bridge, which this stands in front of once the bridge is on the bus.
class AtSpiAttributes : public QDBusVirtualObject
{
    Q_OBJECT
public:
    // Takes its place when accessibility comes on, now or later.
    static void install();

    QString introspect(const QString& path) const override;
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

private:
    explicit AtSpiAttributes(QDBusVirtualObject* bridge);
    static void standInFront(int triesLeft);

    QPointer<QDBusVirtualObject> m_bridge;
};

} // namespace platform
