// Times what opening a ticket without a connection costs: reading the kept
// tickets, checking a code's signature and drawing its QR code at a 1080
// pixel wide display; prints the medians in ms.
#include "platform/Clock.h"
#include "platform/Storage.h"
#include "utils/TicketCode.h"
#include "utils/TicketQr.h"
#include "utils/TicketStore.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextStream>

#include <openssl/evp.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// Each run is timed on its own in nanoseconds and kept as fractional milliseconds, so work far
// shorter than 1 ms still gives a usable figure. `runs` must be at least 1, or the final index
// would read past an empty vector; main's clamp ensures that.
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
    // With the default 101 runs this is index 50, the exact middle; an even count takes the upper
    // of the two middle values.
    return ms[ms.size() / 2];
}

QString encode(const QByteArray& bytes)
{
    return QString::fromLatin1(
        bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    // Text that is not a number parses as 0 and so becomes a single run.
    const int runs = std::clamp(argc > 1 ? QString(argv[1]).toInt() : 101, 1, 10001);
    QTextStream out(stdout);

    EVP_PKEY* key = EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519");
    unsigned char raw[32];
    size_t rawSize = sizeof raw;
    EVP_PKEY_get_raw_public_key(key, raw, &rawSize);
    // Standard padded Base64 here, unlike the URL-safe unpadded form that encode() gives the
    // code's two parts.
    const QString publicKey = QString::fromLatin1(
        QByteArray(reinterpret_cast<const char*>(raw), qsizetype(rawSize)).toBase64());
    // Builds payload, dot, signature. The signature covers the raw payload bytes, not their Base64
    // text, and the dot cannot occur in either encoded part.
    const auto codeOf = [&](int booking) {
        // The remainder keeps the day to one digit after the literal 0: booking 8 gives
        // 2027-01-09, booking 9 gives 2027-01-01.
        const QByteArray payload =
            "1|" + QByteArray::number(booking) + "|100810000000000042|77|2027-01-0" +
            QByteArray::number(1 + booking % 9) + "T19:30:00+07:00|5,6|Ayu Lestari Wulandari";
        unsigned char signature[64];
        size_t size = sizeof signature;
        EVP_MD_CTX* context = EVP_MD_CTX_new();
        // Ed25519 hashes internally, so no digest is named and the message has to be signed in one
        // call.
        EVP_DigestSignInit(context, nullptr, nullptr, nullptr, key);
        EVP_DigestSign(context, signature, &size,
                       reinterpret_cast<const unsigned char*>(payload.constData()),
                       size_t(payload.size()));
        EVP_MD_CTX_free(context);
        return encode(payload) + '.' +
               encode(QByteArray(reinterpret_cast<const char*>(signature), qsizetype(size)));
    };

    QTemporaryDir dir;
    platform::Storage storage(dir.path());
    platform::ManualClock clock;
    // Earlier than every date put in the codes, the first being 1 January 2027.
    clock.setDateTime(QDateTime(QDate(2026, 12, 26), QTime(3, 0), Qt::UTC));
    utils::TicketStore store(storage, clock);
    QList<utils::TicketStore::Ticket> kept;
    QStringList paid;
    for (int booking = 1; booking <= 20; ++booking) {
        paid << QString::number(booking);
        kept.append(
            *utils::TicketStore::Ticket::make(paid.last(), codeOf(booking), "Jakarta", "Bandung"));
    }
    store.keepOnly(paid, kept);

    const QString code = codeOf(7);
    const utils::TicketCode checker(publicKey);
    // Collects a result from each timed call and is printed at the end, so the work stays in use.
    qsizetype sink = 0;
    const qsizetype stored = store.tickets().size();
    const double read = medianMs(runs, [&] { sink += store.tickets().size(); });
    const double check = medianMs(runs, [&] { sink += checker.checkFor(code, "7").ok(); });
    int modules = 0;
    const double draw = medianMs(runs, [&] {
        const utils::TicketQr::Picture picture = utils::TicketQr::make(code, 2.25);
        modules = picture.modules;
        sink += picture.image.width();
    });
    out << "code of " << code.size() << " characters, " << modules
        << " modules with the quiet zone\n"
        << "read " << stored << " kept tickets " << read << " ms, check one " << check
        << " ms, QR at 1080 px " << draw << " ms (" << sink << ")\n";
    EVP_PKEY_free(key);
    return 0;
}
