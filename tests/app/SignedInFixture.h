/*
 * Starts a real Main against a fake platform, clock and HTTP, then gives it a number and a name
 * directly, without running a login. The clock is set and net::Connect attached before Main is
 * built, and teardown runs the other way, so Connect stays attached for as long as Main lives.
 */
#pragma once

#include "Main.h"
#include "TestPlatform.h"
#include "net/Connect.h"

#include <QDateTime>

#include <memory>

namespace testing {

// A signed-in customer on a 480 by 800 display on 23 December 2026, 10:30,
// the requests answered by the test.
class SignedInFixture
{
public:
    SignedInFixture()
    {
        t.clock.setDateTime(QDateTime(QDate(2026, 12, 23), QTime(10, 30)));
        net::Connect::attach({QStringLiteral("https://api.test.example"), "1", "2", "3", {}, {}},
                             t.http, t.tokenHttp);
        main = std::make_unique<Main>(t.platform);
        main->start(480, 800);
        main->setMobile(QStringLiteral("081200000001"));
        main->setUserName(QStringLiteral("Dewi Lestari"));
    }
    ~SignedInFixture()
    {
        main.reset();
        net::Connect::detach();
    }
    SignedInFixture(const SignedInFixture&) = delete;
    SignedInFixture& operator=(const SignedInFixture&) = delete;

    TestPlatform t;
    std::unique_ptr<Main> main;
};

} // namespace testing
