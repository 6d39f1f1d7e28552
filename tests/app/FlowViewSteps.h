#pragma once

#include "Main.h"
#include "TestPlatform.h"
#include "ViewTest.h"
#include "net/Connect.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSize>
#include <QTest>

#include <memory>

namespace testing {

// The steps of a view test that walks a flow with real taps: between taps
// the manual clock and the events move on, the test answers each request,
// and every screen can be pictured.
class FlowViewSteps
{
protected:
    // Pictures are named `<shotPrefix>-<data tag>-<name>`.
    explicit FlowViewSteps(QString shotPrefix) : m_shotPrefix(std::move(shotPrefix)) {}

    // A fresh platform on 23 December 2026, 07:15, for each test function.
    void startPlatform()
    {
        t = std::make_unique<TestPlatform>();
        t->clock.setDateTime(QDateTime(QDate(2026, 12, 23), QTime(7, 15)));
        net::Connect::attach({QStringLiteral("https://api.test.example"), "1", "2", "3", {}, {}},
                             t->http, t->tokenHttp);
    }
    void stopPlatform()
    {
        view.reset();
        main.reset();
        net::Connect::detach();
        t.reset();
    }
    // The two widths every flow is pictured at.
    static void displays()
    {
        QTest::addColumn<QSize>("display");
        QTest::newRow("480") << QSize(480, 800);
        QTest::newRow("1080") << QSize(1080, 1920);
    }
    // The signed-in root on `display`, and the view test of that size.
    void startMain(QSize display)
    {
        main = std::make_unique<Main>(t->platform);
        main->start(display.width(), display.height());
        main->setUserName(QStringLiteral("Dewi Lestari"));
        main->setMobile(QStringLiteral("081200000001"));
        view = std::make_unique<ViewTest>(display);
    }
    void settle()
    {
        for (int i = 0; i < 3; ++i) {
            t->clock.advance(800);
            QCoreApplication::processEvents();
        }
    }
    void tap(const QString& name)
    {
        view->tap(name);
        settle();
    }
    void answer(const QByteArray& body)
    {
        QVERIFY(t->http.respond(200, body));
        settle();
    }
    // Date, city, departure place and route chosen on a route screen with
    // real taps, the first row of each list, the server's lists answered.
    void chooseTrip(const QString& day, const QByteArray& cities, const QByteArray& locations,
                    const QByteArray& routes)
    {
        tap(QStringLiteral("dateBtn"));
        tap(day);
        tap(QStringLiteral("setBtn"));
        answer(cities);
        tap(QStringLiteral("cityBtn"));
        tap(QStringLiteral("itemRow0"));
        answer(locations);
        tap(QStringLiteral("locationBtn"));
        tap(QStringLiteral("itemRow0"));
        answer(routes);
        tap(QStringLiteral("routeBtn"));
        tap(QStringLiteral("itemRow0"));
    }
    void shot(const QString& name)
    {
        settle();
        view->saveScreenshot(
            QStringLiteral("%1-%2-%3")
                .arg(m_shotPrefix, QString::fromLatin1(QTest::currentDataTag()), name));
    }

    std::unique_ptr<TestPlatform> t;
    std::unique_ptr<Main> main;
    std::unique_ptr<ViewTest> view;

private:
    QString m_shotPrefix;
};

} // namespace testing
