#pragma once

#include "net/Setup.h"

#include <QProcess>
#include <QTemporaryDir>

namespace testing {

// The customer of the stand-in's demo database.
inline const QString DEMO_CUSTOMER = QStringLiteral("081200000001");

// The stand-in server on a free loopback port with a fresh demo database,
// stopped when the object goes.
class StandIn
{
public:
    explicit StandIn(const QStringList& extraArguments = {});
    ~StandIn();
    StandIn(const StandIn&) = delete;
    StandIn& operator=(const StandIn&) = delete;

    bool isRunning() const { return m_port != 0; }
    // The app's settings for this server.
    net::Setup setup() const;
    QString log() const;
    // Moves the server's development clock forward; false when it did not answer.
    bool advanceClock(int seconds);
    // Signs the app in as the demo customer: the session file in its storage.
    static bool signInDemoCustomer(const QString& storageDir);

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    quint16 m_port = 0;
};

} // namespace testing
