/*
 * Runs the server executable as a child process with its settings and database in a temporary
 * directory. The constructor writes the settings, starts the process and reads the port from its
 * first line of output. The port stays 0 when that does not succeed, which is what isRunning
 * reports, so a test asks that before it uses setup or advanceClock.
 */
#include "StandIn.h"

#include "../support/StopServer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>

#include <memory>

namespace testing {

namespace {

// The client id, secret and service number are repeated in setup(), and the two places must agree.
const char* settingsJson = R"({
  "HOST_NAME": "http://127.0.0.1",
  "clientId": "314159265",
  "clientSecret": "e2etestsecret0000000",
  "servicePhoneNumber": "620000000009"
})";

} // namespace

StandIn::StandIn(const QStringList& extraArguments)
{
    QFile settings(m_dir.filePath(QStringLiteral("settings.json")));
    if (!settings.open(QIODevice::WriteOnly))
        return;
    settings.write(settingsJson);
    // Closing writes out the buffered text before the server is started to read it.
    settings.close();

    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    // Port 0 lets the system pick a free port, so servers running side by side do not clash.
    m_process.start(QStringLiteral(VANTORA_SERVER_PATH),
                    QStringList{QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0"),
                                QStringLiteral("--db"), m_dir.filePath(QStringLiteral("db.sqlite")),
                                QStringLiteral("--settings"), settings.fileName(),
                                QStringLiteral("--dev")} +
                        extraArguments);
    const QDeadlineTimer deadline(15000);
    QByteArray firstLine;
    // Waits for a whole line, in steps of 100 ms, and gives up after 15 seconds or when the
    // process ends.
    while (!deadline.hasExpired() && m_process.state() != QProcess::NotRunning) {
        if (m_process.canReadLine()) {
            firstLine = m_process.readLine();
            break;
        }
        m_process.waitForReadyRead(100);
    }
    const auto match =
        QRegularExpression(QStringLiteral("(\\d+)\\s*$")).match(QString::fromUtf8(firstLine));
    if (match.hasMatch())
        m_port = quint16(match.captured(1).toUInt());
}

StandIn::~StandIn()
{
    // The server is stopped before the members go, because m_dir then removes the directory that
    // holds its database.
    stopServer(m_process, [this] { return m_process.readAllStandardError(); });
}

net::Setup StandIn::setup() const
{
    return {QStringLiteral("http://127.0.0.1:%1").arg(m_port),
            QStringLiteral("314159265"),
            QStringLiteral("e2etestsecret0000000"),
            QStringLiteral("620000000009"),
            {},
            {}};
}

bool StandIn::advanceClock(int seconds)
{
    QNetworkAccessManager network;
    const QString url = QStringLiteral("http://127.0.0.1:%1/dev/clock/advance?seconds=%2");
    QNetworkRequest request(QUrl(url.arg(m_port).arg(seconds)));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setTransferTimeout(10000);
    std::unique_ptr<QNetworkReply> reply(network.post(request, QByteArrayLiteral("{}")));
    QEventLoop loop;
    // The reply can finish only once the event loop runs, so connecting after the post misses
    // nothing.
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    return reply->error() == QNetworkReply::NoError;
}

QString StandIn::log() const
{
    // Reading drains the process's buffers, hence the cast. Each call returns just what came since
    // the last one, standard output before standard error.
    auto& process = const_cast<QProcess&>(m_process);
    return QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
}

bool StandIn::signInDemoCustomer(const QString& storageDir)
{
    QFile session(QDir(storageDir).filePath(QStringLiteral("mobile20")));
    const QByteArray number = DEMO_CUSTOMER.toLatin1();
    return session.open(QIODevice::WriteOnly) && session.write(number) == number.size();
}

} // namespace testing
