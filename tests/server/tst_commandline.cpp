// The server's command line: its help, and where its request log goes.
#include "ServerProcess.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <thread>
#include <vector>

namespace {

// Opens the path afresh on every call, so a caller sees what the log holds at that moment, even
// while a server is still writing to it. The result of the open is not checked: a file that cannot
// be opened reads as empty text, and the caller's own comparison then fails.
QString readFile(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}

} // namespace

class CommandLineTest : public QObject
{
    Q_OBJECT

private slots:
    void helpPrintsTheUsage_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("--help") << QStringList{"--help"};
        QTest::newRow("-h") << QStringList{"-h"};
        // Help has to win over options that were already parsed. If the server started listening
        // here instead, it would not end by itself with status 0.
        QTest::newRow("after other options") << QStringList{"--listen", "127.0.0.1:0", "--help"};
    }
    void helpPrintsTheUsage()
    {
        QFETCH(QStringList, args);
        const auto finished = ServerProcess::runToEnd(args);
        QCOMPARE(finished.status, 0);
        QVERIFY2(finished.out.startsWith("usage: vantora-server"), finished.out.constData());
        QVERIFY(finished.out.contains("--log FILE"));
        QVERIFY2(finished.err.isEmpty(), finished.err.constData());
    }

    void anOptionWithoutItsValueIsRefused()
    {
        // The option under test comes last, so nothing follows it that could be taken for its
        // value. The other options are complete, which leaves --db as the one to be named in the
        // message.
        const auto finished = ServerProcess::runToEnd(
            {"--listen", "127.0.0.1:0", "--settings", "unused.json", "--db"});
        // A command line that cannot be understood ends with 2, while a start that fails later, as
        // with the log below, ends with 1.
        QCOMPARE(finished.status, 2);
        QVERIFY2(finished.err.contains("missing value for --db"), finished.err.constData());
    }

    void theLogGoesToTheNamedFile()
    {
        QTemporaryDir dir;
        const QString log = dir.filePath("requests.log");
        {
            // The inner scope ends this server before the second one opens the same log.
            ServerProcess server({"--log", log});
            QVERIFY(server.started());
            const std::string phone = "081277770001";
            QCOMPARE(server.post("/mobile/apps/smsRequest", {{"mobile", phone}}).status, 200);
            // Read while the server runs, as a script waiting for the code does.
            const QString lines = readFile(log);
            QVERIFY2(lines.contains("sms to " + QString::fromStdString(phone)), qPrintable(lines));
            QVERIFY2(lines.contains("POST /mobile/apps/smsRequest 200"), qPrintable(lines));
            // Standard output keeps only the address.
            const QStringList out = server.logText().split('\n', Qt::SkipEmptyParts);
            // The size is checked first because front() needs a non-empty list.
            QCOMPARE(out.size(), 1);
            QVERIFY(out.front().startsWith("listening on http://127.0.0.1:"));
        }
        // A later run adds to the file.
        ServerProcess again({"--log", log});
        QVERIFY(again.started());
        QCOMPARE(again.post("/mobile/apps/smsRequest", {{"mobile", "081277770002"}}).status, 200);
        // One line from each run. Had the second start truncated the file, the count would be 1.
        QCOMPARE(readFile(log).count("POST /mobile/apps/smsRequest 200"), 2);
    }

    void aLogThatCannotBeOpenedStopsTheStart()
    {
        QTemporaryDir dir;
        const QString settings = dir.filePath("settings.json");
        QFile file(settings);
        file.open(QIODevice::WriteOnly);
        file.write(R"({"clientId":"1","clientSecret":"2","servicePhoneNumber":"3"})");
        // Closing flushes the settings to disk before the server process reads them.
        file.close();
        const auto finished = ServerProcess::runToEnd(
            {"--listen", "127.0.0.1:0", "--db", dir.filePath("server.db"), "--settings", settings,
             "--log", dir.filePath("no-such-folder/requests.log")});
        QCOMPARE(finished.status, 1);
        QVERIFY2(finished.err.contains("cannot open the log"), finished.err.constData());
    }

    // Requests on many connections at once: each has its own whole line, there as soon as
    // its answer is, and none is lost when the server stops.
    void everyRequestHasItsLine()
    {
        QTemporaryDir dir;
        const QString log = dir.filePath("requests.log");
        // Anchored at both ends, so two lines written into each other do not match. The status is
        // 401 because the clients send no bearer token.
        const QRegularExpression line("^\\S+Z POST /mobile/apps/banner 401 [0-9.]+ms$");
        const auto countLines = [&] {
            int n = 0;
            for (const QString& text : readFile(log).split('\n', Qt::SkipEmptyParts)) {
                // No expected count is negative, so -1 makes a damaged line fail the same
                // comparison as a lost one.
                if (!line.match(text).hasMatch())
                    return -1;
                ++n;
            }
            return n;
        };
        constexpr int kClients = 8;
        constexpr int kEach = 40;
        {
            ServerProcess server({"--log", log});
            QVERIFY(server.started());
            // The client threads only count; the checks stay on the main thread, after the joins.
            std::atomic<int> answered{0};
            std::vector<std::thread> clients;
            for (int c = 0; c < kClients; ++c)
                clients.emplace_back([&server, &answered] {
                    // A client for each thread gives eight senders at once instead of one shared
                    // connection.
                    httplib::Client client("127.0.0.1", server.port());
                    for (int i = 0; i < kEach; ++i) {
                        const auto res =
                            client.Post("/mobile/apps/banner", "{}", "application/json");
                        // A request without any answer gives an empty result, which must be tested
                        // before its status is read.
                        if (res && res->status == 401)
                            ++answered;
                    }
                });
            for (auto& client : clients)
                client.join();
            QCOMPARE(answered.load(), kClients * kEach);
            // Checked twice, for 8 * 40 = 320 lines: here while the server still runs, and again
            // after the scope has ended it.
            QCOMPARE(countLines(), kClients * kEach);
        }
        QCOMPARE(countLines(), kClients * kEach);
    }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_commandline.moc"
