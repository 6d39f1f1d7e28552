#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QTcpServer>

#include <functional>

class QTcpSocket;

namespace testing {

// The operator as a broken or hostile server: on a free loopback port it
// passes every request on to the real stand-in and hands back its answer,
// except on the paths it was told to answer otherwise. A long body is
// streamed as the app reads it and never held.
class StubOperator : public QObject
{
public:
    struct Answer
    {
        enum Kind {
            // The stand-in's answer with its body put through `rewrite`.
            Rewritten,
            // Status 200, `opening`, then `length` bytes of `filler` in all,
            // as fast as the app takes them; without a length in the head
            // unless `declareLength`.
            Endless,
            // Status 200 and a length in the head, then one byte of
            // `filler` every `trickleMs`.
            Trickle,
            // Status 200 with `body`.
            Fixed,
        };
        Kind kind = Fixed;
        std::function<QByteArray(const QByteArray&)> rewrite;
        QByteArray type = "application/json";
        QByteArray opening;
        char filler = ' ';
        qint64 length = 0;
        bool declareLength = false;
        int trickleMs = 1000;
        QByteArray body;
    };

    explicit StubOperator(quint16 standInPort, QObject* parent = nullptr);

    // "http://127.0.0.1:PORT"
    QString origin() const;
    quint16 port() const { return m_server.serverPort(); }
    // Answers the requests of `path` (without its query) with `answer`.
    void replace(const QByteArray& path, Answer answer);
    // Body bytes sent so far on the paths replaced.
    qint64 sent(const QByteArray& path) const { return m_sent.value(path); }
    // How many requests came for `path`, replaced or passed on.
    int requests(const QByteArray& path) const { return m_requests.value(path); }

private:
    void readFrom(QTcpSocket* client);
    void passOn(QTcpSocket* client, const QByteArray& request, const QByteArray& path);
    void stream(QTcpSocket* client, const QByteArray& path, const Answer& answer);
    void trickle(QTcpSocket* client, const QByteArray& path, const Answer& answer);
    static QByteArray rewritten(const QByteArray& answer, const Answer& how);

    quint16 m_standInPort;
    QTcpServer m_server;
    QHash<QByteArray, Answer> m_answers;
    QHash<QByteArray, qint64> m_sent;
    QHash<QByteArray, int> m_requests;
    QHash<QTcpSocket*, QByteArray> m_buffers;
};

} // namespace testing
