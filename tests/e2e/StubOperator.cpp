#include "StubOperator.h"

#include <QTcpSocket>
#include <QTimer>

#include <memory>

namespace testing {

namespace {

// A negative length leaves Content-Length out, and the client then knows the end of the body only
// by the connection closing.
QByteArray head(const QByteArray& type, qint64 length)
{
    return "HTTP/1.1 200 OK\r\nContent-Type: " + type +
           (length >= 0 ? "\r\nContent-Length: " + QByteArray::number(length) : QByteArray()) +
           "\r\nConnection: close\r\n\r\n";
}

// The request as the stand-in should see it: one request on its own
// connection.
QByteArray closing(const QByteArray& request)
{
    const qsizetype headEnd = request.indexOf("\r\n\r\n");
    QList<QByteArray> lines = request.left(headEnd).split('\n');
    lines.removeIf(
        [](const QByteArray& line) { return line.trimmed().toLower().startsWith("connection:"); });
    return lines.join('\n') + "\r\nConnection: close\r\n\r\n" + request.mid(headEnd + 4);
}

} // namespace

StubOperator::StubOperator(quint16 standInPort, QObject* parent)
    : QObject(parent), m_standInPort(standInPort)
{
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        // One signal may stand for several waiting connections, so the queue is emptied each time.
        while (QTcpSocket* client = m_server.nextPendingConnection()) {
            client->setParent(this);
            connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
            connect(client, &QTcpSocket::readyRead, this, [this, client] { readFrom(client); });
            // The buffers are keyed by address, which a later socket may reuse, so an entry must
            // not outlive its client.
            connect(client, &QObject::destroyed, this,
                    [this, client] { m_buffers.remove(client); });
        }
    });
    if (!m_server.listen(QHostAddress::LocalHost, 0))
        qFatal("StubOperator: cannot listen on loopback");
}

QString StubOperator::origin() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(port());
}

void StubOperator::replace(const QByteArray& path, Answer answer)
{
    m_answers.insert(path, std::move(answer));
}

void StubOperator::readFrom(QTcpSocket* client)
{
    QByteArray& data = m_buffers[client];
    data += client->readAll();
    // A request may arrive in pieces. Until the blank line after the head is there, the bytes stay
    // in the buffer for the next readyRead.
    const qsizetype headEnd = data.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return;
    // A request without Content-Length has no body and is whole at the end of its head. The name
    // with its colon is 15 characters, and trimming removes the space and the carriage return.
    qsizetype length = 0;
    for (const QByteArray& line : data.left(headEnd).split('\n'))
        if (line.toLower().startsWith("content-length:"))
            length = line.mid(15).trimmed().toLongLong();
    // The 4 is the blank line's "\r\n\r\n": a head of 120 bytes with a body of 2 is whole at 126.
    if (data.size() < headEnd + 4 + length)
        return;
    // Copied before the entry is removed, since `data` refers into the hash and is gone after
    // that.
    const QByteArray request = data.left(headEnd + 4 + length);
    m_buffers.remove(client);
    // "GET /a/b?x=1 HTTP/1.1" gives the target "/a/b?x=1" and the path "/a/b", the form in which
    // replace() takes its keys.
    const QByteArray target = request.left(request.indexOf("\r\n")).split(' ').value(1);
    const QByteArray path =
        target.left(target.indexOf('?') < 0 ? target.size() : target.indexOf('?'));
    ++m_requests[path];

    const auto answer = m_answers.constFind(path);
    if (answer == m_answers.cend() || answer->kind == Answer::Rewritten) {
        passOn(client, request, path);
        return;
    }
    switch (answer->kind) {
    case Answer::Endless:
        stream(client, path, *answer);
        break;
    case Answer::Trickle:
        trickle(client, path, *answer);
        break;
    case Answer::Fixed:
    // Rewritten has already left through passOn, so what arrives here is Fixed.
    case Answer::Rewritten:
        client->write(head(answer->type, answer->body.size()) + answer->body);
        m_sent[path] += answer->body.size();
        client->disconnectFromHost();
        break;
    }
}

void StubOperator::passOn(QTcpSocket* client, const QByteArray& request, const QByteArray& path)
{
    // As a child of the client this socket goes with it, so an app that hangs up early ends the
    // forwarding too.
    auto* standIn = new QTcpSocket(client);
    auto answer = std::make_shared<QByteArray>();
    connect(standIn, &QTcpSocket::readyRead, standIn,
            [standIn, answer] { *answer += standIn->readAll(); });
    connect(standIn, &QTcpSocket::disconnected, client, [this, client, standIn, answer, path] {
        *answer += standIn->readAll();
        // Looked up again when the answer is complete, so a replace() made in the meantime counts,
        // and no iterator is kept across the wait.
        const auto how = m_answers.constFind(path);
        client->write(how != m_answers.cend() ? rewritten(*answer, *how) : *answer);
        client->disconnectFromHost();
        standIn->deleteLater();
    });
    connect(standIn, &QTcpSocket::connected, standIn,
            [standIn, request] { standIn->write(closing(request)); });
    standIn->connectToHost(QHostAddress::LocalHost, m_standInPort);
}

QByteArray StubOperator::rewritten(const QByteArray& answer, const Answer& how)
{
    const qsizetype headEnd = answer.indexOf("\r\n\r\n");
    if (headEnd < 0 || !how.rewrite)
        return answer;
    // The new body may differ in size, so Content-Length is written again to match; otherwise the
    // app would cut it short or wait for more.
    const QByteArray body = how.rewrite(answer.mid(headEnd + 4));
    QList<QByteArray> lines = answer.left(headEnd).split('\n');
    for (QByteArray& line : lines)
        if (line.toLower().startsWith("content-length:"))
            line = "Content-Length: " + QByteArray::number(body.size()) + "\r";
    return lines.join('\n') + "\r\n\r\n" + body;
}

void StubOperator::stream(QTcpSocket* client, const QByteArray& path, const Answer& answer)
{
    const qint64 total = answer.opening.size() + answer.length;
    client->write(head(answer.type, answer.declareLength ? total : -1) + answer.opening);
    m_sent[path] += answer.opening.size();
    const QByteArray chunk(64 * 1024, answer.filler);
    // Shared because connect() stores a copy of `pump`: that copy and the direct call below must
    // count down the same number.
    auto left = std::make_shared<qint64>(answer.length);
    auto pump = [this, client, path, chunk, left] {
        // Tops the socket up only while less than 256 KiB waits to be sent. The app's reading thus
        // sets the pace, and memory use stays small however long the body is.
        while (*left > 0 && client->bytesToWrite() < 4 * chunk.size()) {
            const qint64 part = qMin<qint64>(*left, chunk.size());
            client->write(chunk.constData(), part);
            *left -= part;
            m_sent[path] += part;
        }
        if (*left == 0 && client->bytesToWrite() == 0)
            client->disconnectFromHost();
    };
    connect(client, &QTcpSocket::bytesWritten, client, pump);
    // The first call starts the flow; from then on each bytesWritten signal continues it.
    pump();
}

void StubOperator::trickle(QTcpSocket* client, const QByteArray& path, const Answer& answer)
{
    // The head promises the full length at once, so the app goes on waiting for the bytes that
    // follow.
    client->write(head(answer.type, answer.opening.size() + answer.length) + answer.opening);
    auto* timer = new QTimer(client);
    // The filler and the count are the lambda's own copies, because `answer` refers to an entry
    // that replace() may change while the timer runs.
    connect(timer, &QTimer::timeout, client,
            [this, client, timer, path, filler = answer.filler, left = answer.length]() mutable {
                // A length of 3 sends one byte on each of three ticks and closes on the fourth.
                if (left-- <= 0) {
                    timer->stop();
                    client->disconnectFromHost();
                    return;
                }
                client->write(&filler, 1);
                ++m_sent[path];
            });
    timer->start(answer.trickleMs);
}

} // namespace testing
