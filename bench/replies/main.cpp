// Times reply normalisation of a long booking list (the largest reply the
// app reads) against Qt's JSON parser alone, so the cost of keeping wide
// integers exact shows; prints the medians in ms.
#include "net/ReplyNormaliser.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QTextStream>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

QByteArray bookingList(int rows, bool wideIds)
{
    QByteArray body = "[";
    for (int i = 0; i < rows; ++i) {
        if (i > 0)
            body += ',';
        const QByteArray id = wideIds ? "98765432109876543" + QByteArray::number(100 + i % 900)
                                      : QByteArray::number(1000000 + i);
        body += R"({"bookingId":)" + id + R"(,"bookingCode":"VT-)" + QByteArray::number(i) +
                R"(","route":"Bandung Pasteur - Jakarta","amount":185000,"fee":2500.5,)"
                R"("passengers":[{"name":"Dewi Lestari","seat":5},{"name":"Budi","seat":6}]})";
    }
    return body + "]";
}

double medianMs(int runs, const std::function<void()>& work)
{
    std::vector<double> ms;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        work();
        ms.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int runs = std::clamp(argc > 1 ? QString(argv[1]).toInt() : 51, 1, 1001);
    QTextStream out(stdout);
    for (const bool wide : {false, true}) {
        const QByteArray body = bookingList(1000, wide);
        qsizetype sink = 0;
        const double qt =
            medianMs(runs, [&] { sink += QJsonDocument::fromJson(body).array().size(); });
        const double reply =
            medianMs(runs, [&] { sink += net::ReplyNormaliser::completion(body).list().size(); });
        out << (wide ? "wide ids  " : "plain ids ") << body.size() / 1024 << " KiB: Qt parser "
            << qt << " ms, reply " << reply << " ms (" << sink << " rows)\n";
    }
    return 0;
}
