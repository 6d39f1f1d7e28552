#include "Drive.h"

#include "driver/AppDriver.h"

#include <QEventLoop>

#include <algorithm>

#include <sys/resource.h>

namespace bench {

QString play(driver::AppDriver& drive, const QString& script)
{
    if (!drive.load(script))
        return drive.error();
    QEventLoop loop;
    QObject::connect(&drive, &driver::AppDriver::finished, &loop, &QEventLoop::quit);
    drive.start();
    loop.exec();
    return drive.error();
}

double percentile(QList<double> values, double p)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min<qsizetype>(values.size() - 1, qsizetype(p * double(values.size())))];
}

double peakMemoryMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

namespace booking {

QString toSchedule()
{
    // Of two neighbouring departures at most one is closed; the later tap
    // wins when both are open.
    return QStringLiteral("wait mainMenu 30\n"
                          "tap orderBtn\n"
                          "wait main/order/route 5\n"
                          "tap dateBtn\n"
                          "wait-popup calender 5\n"
                          "day +1\n"
                          "tap setBtn\n"
                          "wait main/order/route 5\n"
                          "tap cityBtn\n"
                          "wait-popup itemList 5\n"
                          "tap-text Bandung\n"
                          "wait main/order/route 5\n"
                          "tap-text Departure Location\n"
                          "wait-popup itemList 5\n"
                          "tap-text Dipati Ukur\n"
                          "wait main/order/route 5\n"
                          "tap routeBtn\n"
                          "wait-popup itemList 5\n"
                          "tap-text Dipati Ukur - Bandara Soetta\n"
                          "wait main/order/route 5\n"
                          "tap quantityBtn\n"
                          "wait-popup itemList 5\n"
                          "tap-text 2\n"
                          "tap nextBtn\n"
                          "wait main/order/schedule 5\n"
                          "tap timeSchedule0\n"
                          "tap timeSchedule1\n");
}

QString toSeats()
{
    return QStringLiteral("tap nextBtn\n"
                          "wait main/order/seat 5\n");
}

QString toTerms()
{
    return QStringLiteral("tap seat7\n"
                          "tap nextBtn\n"
                          "tap seat8\n"
                          "tap nextBtn\n"
                          "wait main/order/enterPassengerData 5\n"
                          "tap nextBtn\n"
                          "wait main/order/paymentMethod 5\n"
                          "tap-text ATM Transfer\n"
                          "tap nextBtn\n"
                          "wait main/order/termsAndConditions 5\n");
}

QString toTheEnd()
{
    return QStringLiteral("drag textTitle 0 -600 300\n"
                          "sleep 600\n"
                          "tap checkBoxBtn\n"
                          "tap nextBtn\n"
                          "wait main/order/orderSuccess 10\n"
                          "drag textCity 0 -400 300\n"
                          "sleep 500\n"
                          "tap nextBtn\n"
                          "tap nextBtn\n"
                          "wait mainMenu 5\n");
}

} // namespace booking
} // namespace bench
