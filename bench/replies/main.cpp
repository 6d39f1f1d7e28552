// Times reply normalisation of a long booking list (the largest reply the
// app reads) against Qt's JSON parser alone, so the cost of keeping wide
// integers exact shows; then a My bookings reply of 100,000 bookings in
// its parallel lists, parsed, normalised and read into the lists (cut at
// their limit); prints the medians in ms.
#include "movieclips/application/BookingRows.h"
#include "net/ReplyNormaliser.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QTextStream>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// Builds a JSON array of booking objects that differ in their id and code; wideIds changes only
// the size of the ids.
QByteArray bookingList(int rows, bool wideIds)
{
    QByteArray body = "[";
    for (int i = 0; i < rows; ++i) {
        if (i > 0)
            body += ',';
        // A wide id has 20 digits, from 98765432109876543100 up, which is more than any 64-bit
        // integer holds. The suffix stays within 100 to 999 so the length never changes; row 900
        // therefore has the same id as row 0.
        const QByteArray id = wideIds ? "98765432109876543" + QByteArray::number(100 + i % 900)
                                      : QByteArray::number(1000000 + i);
        body += R"({"bookingId":)" + id + R"(,"bookingCode":"VT-)" + QByteArray::number(i) +
                R"(","route":"Bandung Pasteur - Jakarta","amount":185000,"fee":2500.5,)"
                R"("passengers":[{"name":"Dewi Lestari","seat":5},{"name":"Budi","seat":6}]})";
    }
    return body + "]";
}

// The booking list as My bookings receives it: one list per field.
QByteArray parallelBookings(int rows)
{
    // Entry n of each list belongs to booking n, so each round must add exactly one entry to all
    // of them. The flags list is used twice, for canReschedule and canRefund.
    QByteArray status, time, from, to, quantity, id, flags;
    for (int i = 0; i < rows; ++i) {
        const char* comma = i > 0 ? "," : "";
        // The status cycles through 1, 2 and 3, which spreads the bookings evenly.
        status += comma + QByteArray::number(1 + i % 3);
        time += comma + QByteArrayLiteral(R"("2026-12-24 08:30:00.0")");
        from += comma + QByteArrayLiteral(R"("Blok M")");
        to += comma + QByteArrayLiteral(R"("Pasteur")");
        quantity += comma + QByteArrayLiteral("1");
        id += comma + QByteArray::number(1000000 + i);
        flags += comma + QByteArrayLiteral("1");
    }
    return R"({"bookingStatus":[)" + status + R"(],"bookingTime":[)" + time +
           R"(],"shelterDepartureName":[)" + from + R"(],"shelterDestinationName":[)" + to +
           R"(],"bookingQuantity":[)" + quantity + R"(],"bookingId":[)" + id +
           R"(],"canReschedule":[)" + flags + R"(],"canRefund":[)" + flags + R"(],"payment":[]})";
}

// Needs at least one run, as the median of none would read past the end; both callers pass 1 or
// more.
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
        // Adding up the sizes and printing them keeps the parsing from being dropped as unused
        // work. With 51 runs and all 1000 rows read by both parsers it comes to 102000.
        qsizetype sink = 0;
        const double qt =
            medianMs(runs, [&] { sink += QJsonDocument::fromJson(body).array().size(); });
        const double reply =
            medianMs(runs, [&] { sink += net::ReplyNormaliser::completion(body).list().size(); });
        out << (wide ? "wide ids  " : "plain ids ") << body.size() / 1024 << " KiB: Qt parser "
            << qt << " ms, reply " << reply << " ms (" << sink << " rows)\n";
    }
    const QByteArray bookings = parallelBookings(100000);
    // The large reply gets a tenth of the runs but never none: 51 gives 5, and 9 gives 1 instead
    // of 0.
    const int few = std::max(1, runs / 10);
    // Only a sum that keeps the results in use: it mixes the 9 keys of the object, the ids in the
    // list and the pending bookings.
    qsizetype rows = 0;
    const double qt =
        medianMs(few, [&] { rows += QJsonDocument::fromJson(bookings).object().size(); });
    const double reply = medianMs(few, [&] {
        rows += net::ReplyNormaliser::completion(bookings).list(QStringLiteral("bookingId")).size();
    });
    // Parsed once outside the timer, so the last figure covers only building the lists and
    // counting them.
    const net::Reply parsed = net::ReplyNormaliser::completion(bookings);
    const double lists = medianMs(
        few, [&] { rows += movieclips::application::BookingRows(parsed).counts().pending; });
    out << "100,000 bookings, " << bookings.size() / 1024 << " KiB: Qt parser " << qt
        << " ms, reply " << reply << " ms, lists " << lists << " ms (" << rows << ")\n";
    return 0;
}
