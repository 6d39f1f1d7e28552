/*
 * A small loopback HTTP server for tests. Each connection's bytes are buffered until a whole
 * request is there, which is then recorded and given to the handler. The handler's answer goes out
 * at once or byte by byte.
 */
#include "LocalHttpServer.h"

#include <QTcpSocket>
#include <QTimer>

namespace testing {

LocalHttpServer::LocalHttpServer(Handler handler, QObject* parent)
    : QObject(parent), m_handler(std::move(handler))
{
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        // One signal may stand for several waiting connections, so the queue is emptied.
        while (QTcpSocket* socket = m_server.nextPendingConnection())
            serve(socket);
    });
    // Port 0 lets the system pick a free one, which origin() then reports.
    if (!m_server.listen(QHostAddress::LocalHost, 0))
        qFatal("LocalHttpServer: cannot listen on loopback");
}

QString LocalHttpServer::origin() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(port());
}

QByteArray LocalHttpServer::answer(int status, const QByteArray& type, const QByteArray& body,
                                   const QByteArray& extraHeaders)
{
    // Extra headers are inserted as they are, so each must end with its own line break.
    return "HTTP/1.1 " + QByteArray::number(status) + " X\r\nContent-Type: " + type +
           "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n" + extraHeaders +
           "Connection: close\r\n\r\n" + body;
}

void LocalHttpServer::serve(QTcpSocket* socket)
{
    socket->setParent(this);
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readFrom(socket); });
}

void LocalHttpServer::readFrom(QTcpSocket* socket)
{
    // A request may arrive in pieces, so each socket collects its own bytes across calls.
    QByteArray& data = m_buffers[socket];
    data += socket->readAll();
    const qsizetype headEnd = data.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return;
    const QByteArray head = data.left(headEnd);
    qsizetype length = 0;
    // Splitting at the newline leaves a carriage return on each line, which trimmed() removes.
    // Without this header the length stays 0.
    for (const QByteArray& line : head.split('\n'))
        if (line.toLower().startsWith("content-length:"))
            length = line.mid(15).trimmed().toLongLong();
    if (data.size() < headEnd + 4 + length)
        return;
    const QList<QByteArray> words = head.left(head.indexOf("\r\n")).split(' ');
    const Request request{words.value(0), words.value(1), head, data.mid(headEnd + 4, length)};
    // The request already holds copies; data refers into this map and must not be used after the
    // removal.
    m_buffers.remove(socket);
    m_received.append(request);
    const Answer reply = m_handler(request);
    if (reply.trickleMs > 0) {
        trickle(socket, reply);
        return;
    }
    socket->write(reply.bytes);
    if (reply.close)
        socket->disconnectFromHost();
}

void LocalHttpServer::trickle(QTcpSocket* socket, const Answer& answer)
{
    // Owned by the socket, so the timer ends with it.
    auto* timer = new QTimer(socket);
    connect(timer, &QTimer::timeout, socket, [socket, timer, answer, at = qsizetype(0)]() mutable {
        // Three bytes at 10 ms leave at about 10, 20 and 30 ms; the tick at 40 stops the timer and
        // closes if asked.
        if (at < answer.bytes.size()) {
            socket->write(answer.bytes.mid(at++, 1));
            return;
        }
        timer->stop();
        if (answer.close)
            socket->disconnectFromHost();
    });
    timer->start(answer.trickleMs);
}

} // namespace testing
