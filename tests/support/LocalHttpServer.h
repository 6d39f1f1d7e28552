#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QTcpServer>

#include <functional>

class QTcpSocket;

namespace testing {

// An HTTP/1.1 server on a free loopback port for tests of the real
// connection. Each request is answered with the raw bytes its handler gives,
// so a test can also send a broken answer or none at all.
class LocalHttpServer : public QObject
{
public:
    struct Request
    {
        QByteArray method;
        QByteArray path;
        QByteArray head;
        QByteArray body;
    };
    struct Answer
    {
        QByteArray bytes;
        // False leaves the connection open after the bytes: a stalled server.
        bool close = true;
        // When set, the bytes go one at a time, this many milliseconds apart.
        int trickleMs = 0;
    };
    using Handler = std::function<Answer(const Request&)>;

    explicit LocalHttpServer(Handler handler, QObject* parent = nullptr);

    quint16 port() const { return m_server.serverPort(); }
    // "http://127.0.0.1:PORT"
    QString origin() const;
    const QList<Request>& received() const { return m_received; }

    // A whole answer with a correct Content-Length.
    static QByteArray answer(int status, const QByteArray& type, const QByteArray& body,
                             const QByteArray& extraHeaders = {});

private:
    void serve(QTcpSocket* socket);
    void readFrom(QTcpSocket* socket);
    void trickle(QTcpSocket* socket, const Answer& answer);

    Handler m_handler;
    QTcpServer m_server;
    QHash<QTcpSocket*, QByteArray> m_buffers;
    QList<Request> m_received;
};

} // namespace testing
