/*
 * Puts an object of our own at the D-Bus path where Qt's accessibility bridge serves its tree, so
 * that a field's hint reaches screen readers. install() waits for accessibility to come on, and
 * standInFront() swaps the registered object once the bridge is found there. From then on
 * handleMessage() answers GetAttributes for a field that has a hint and passes other calls to the
 * bridge it replaced.
 */
#include "platform/AtSpiAttributes.h"

#include "platform/AccessibleField.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QTimer>

namespace platform {

namespace {

// Where Qt's bridge serves its objects, on the connection it names so.
const QString kConnection = QStringLiteral("a11y");
const QString kObjects = QStringLiteral("/org/a11y/atspi/accessible");

using Attributes = QMap<QString, QString>;

class Observer : public QAccessible::ActivationObserver
{
public:
    void accessibilityActiveChanged(bool active) override
    {
        // The bridge registers its objects right after it says so.
        if (active)
            QTimer::singleShot(0, qApp, [] { AtSpiAttributes::install(); });
    }
};

} // namespace

AtSpiAttributes::AtSpiAttributes(QDBusVirtualObject* bridge)
    : QDBusVirtualObject(qApp), m_bridge(bridge)
{
}

void AtSpiAttributes::install()
{
    // The observer calls install() again on each activation; the flag keeps the set-up below to
    // the first call.
    static bool observing = false;
    if (!observing) {
        observing = true;
        // Lets QtDBus marshal the map that handleMessage() puts into its reply.
        qDBusRegisterMetaType<Attributes>();
        static Observer observer;
        QAccessible::installActivationObserver(&observer);
    }
    // Covers accessibility that was on already. 3000 tries, 200 ms apart, go on for about ten
    // minutes.
    if (QAccessible::isActive())
        standInFront(3000);
}

// The bridge may still be finding its bus (on a loaded machine, for a
// while): asked again a little later.
void AtSpiAttributes::standInFront(int triesLeft)
{
    QDBusConnection bus(kConnection);
    auto* registered = qobject_cast<QDBusVirtualObject*>(bus.objectRegisteredAt(kObjects));
    if (qobject_cast<AtSpiAttributes*>(registered))
        return;
    if (!bus.isConnected() || !registered) {
        if (triesLeft > 0)
            QTimer::singleShot(200, qApp, [triesLeft] { standInFront(triesLeft - 1); });
        return;
    }
    // The path has to be free before another object can be registered on it. If ours is refused,
    // the bridge goes back, so the tree stays served.
    bus.unregisterObject(kObjects, QDBusConnection::UnregisterTree);
    if (!bus.registerVirtualObject(kObjects, new AtSpiAttributes(registered),
                                   QDBusConnection::SubPath))
        bus.registerVirtualObject(kObjects, registered, QDBusConnection::SubPath);
}

QString AtSpiAttributes::introspect(const QString& path) const
{
    return m_bridge ? m_bridge->introspect(path) : QString();
}

bool AtSpiAttributes::handleMessage(const QDBusMessage& message, const QDBusConnection& connection)
{
    if (message.interface() == QLatin1String("org.a11y.atspi.Accessible") &&
        message.member() == QLatin1String("GetAttributes")) {
        // The bridge names an object by its unique id.
        bool ok = false;
        // The last part of the path: `.../accessible/12` gives 12. A part that is no number leaves
        // `ok` false, and the call goes on to the bridge.
        const QString id = message.path().section(QLatin1Char('/'), -1);
        const auto number = id.toUInt(&ok);
        auto* field = ok ? dynamic_cast<AccessibleField*>(
                               QAccessible::accessibleInterface(QAccessible::Id(number)))
                         : nullptr;
        const QString hint = field ? field->placeholder() : QString();
        if (!hint.isEmpty()) {
            const Attributes attributes{{QStringLiteral("placeholder-text"), hint}};
            connection.send(message.createReply(QVariant::fromValue(attributes)));
            return true;
        }
    }
    // m_bridge turns null when the bridge is destroyed; the call is then reported as not handled.
    return m_bridge && m_bridge->handleMessage(message, connection);
}

} // namespace platform
