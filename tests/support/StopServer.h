#pragma once

#include <QByteArray>
#include <QProcess>

#include <functional>

namespace testing {

// Stops a server that a test started. One that crashed or ended with a
// sanitizer report (a leak shows only at its exit) ends the test run, with the
// server's error output.
inline void stopServer(QProcess& process, const std::function<QByteArray()>& errorOutput)
{
    if (process.state() != QProcess::NotRunning) {
        process.terminate();
        if (!process.waitForFinished(5000)) {
            process.kill();
            process.waitForFinished(2000);
        }
    }
    if (process.error() != QProcess::FailedToStart &&
        (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0))
        qFatal("vantora-server did not end cleanly (exit code %d):\n%s", process.exitCode(),
               errorOutput().constData());
}

} // namespace testing
