/*
 * Splits a ticket code into payload and signature, checks the Ed25519 signature over the decoded
 * payload bytes, and only after that reads the fields. check() runs this whole path and checkFor()
 * compares its result with a booking. readUnchecked() shares the splitting and reading but leaves
 * the signature out, so it needs no key. The key set in the constructor is the only state, so no
 * check depends on an earlier one.
 */
#include "utils/TicketCode.h"

#include "utils/TripTime.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include <openssl/evp.h>

#include <memory>

namespace utils {

namespace {

constexpr auto URL_OPTIONS = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

// Only the one spelling the signer makes is taken: a code spelled another way
// (padding, stray characters, spare bits) is not the code that was issued.
std::optional<QByteArray> fromBase64Url(const QByteArray& text)
{
    if (text.isEmpty())
        return std::nullopt;
    const auto decoded = QByteArray::fromBase64Encoding(
        text, QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
    // Encoding the bytes again must give the input back: "QQ" is the byte 0x41 and passes, "QR"
    // holds the same byte with spare bits set and is refused.
    if (!decoded || decoded.decoded.toBase64(URL_OPTIONS) != text)
        return std::nullopt;
    return decoded.decoded;
}

bool isNumber(const QString& text)
{
    // Eighteen digits at most, so the value fits a signed 64-bit integer; "0" and "007" fail on
    // the first digit.
    static const QRegularExpression digits(QStringLiteral("^[1-9][0-9]{0,17}$"));
    return digits.match(text).hasMatch();
}

bool isSeatList(const QString& text)
{
    // Seats 1 to 999 with bare commas: "5,6" passes, "5, 6", "05" and an empty text do not.
    static const QRegularExpression seats(QStringLiteral("^[1-9][0-9]{0,2}(,[1-9][0-9]{0,2})*$"));
    return seats.match(text).hasMatch();
}

struct KeyFree
{
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct ContextFree
{
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};

} // namespace

TicketCode::TicketCode(const QString& publicKeyBase64)
{
    // Strict decoding would refuse a line end left after the key, hence the trim. This is the
    // standard alphabet, not the URL one of the codes.
    const auto decoded = QByteArray::fromBase64Encoding(publicKeyBase64.trimmed().toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (decoded && decoded.decoded.size() == KEY_BYTES)
        m_key = decoded.decoded;
}

std::optional<TicketCode::Parts> TicketCode::split(const QString& code)
{
    if (code.size() > MAX_CODE_CHARS)
        return std::nullopt;
    const QByteArray text = code.toLatin1();
    // Latin-1 would turn other characters into '?', which is no base64url.
    if (QString::fromLatin1(text) != code)
        return std::nullopt;
    const qsizetype dot = text.indexOf('.');
    if (dot < 0 || text.indexOf('.', dot + 1) >= 0)
        return std::nullopt;
    const auto payload = fromBase64Url(text.left(dot));
    const auto signature = fromBase64Url(text.mid(dot + 1));
    if (!payload || !signature || signature->size() != SIGNATURE_BYTES)
        return std::nullopt;
    return Parts{*payload, *signature};
}

TicketCode::Failure TicketCode::readPayload(const QByteArray& payload, Fields* fields)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(payload);
    // Bad bytes decode to replacement characters, so without this test the fields could differ
    // from what was signed.
    if (utf8.hasError())
        return Failure::Malformed;
    // Six separators; the name comes last and may hold the separator itself.
    QStringList parts;
    qsizetype from = 0;
    for (int i = 0; i < 6; ++i) {
        const qsizetype at = text.indexOf(QLatin1Char('|'), from);
        // With no separator the whole text is the version: "2" gives WrongVersion, "1" alone is
        // Malformed because its fields are missing.
        if (at < 0)
            return i == 0 && text != QLatin1String("1") ? Failure::WrongVersion
                                                        : Failure::Malformed;
        parts << text.mid(from, at - from);
        from = at + 1;
    }
    parts << text.mid(from);
    // The version comes before the field rules, as another form need not follow them.
    if (parts[0] != QLatin1String("1"))
        return Failure::WrongVersion;
    Fields read{parts[1], parts[2], parts[3], TripTime::readIso(parts[4]),
                parts[4], parts[5], parts[6]};
    if (!isNumber(read.bookingId) || read.bookingNumber.isEmpty() || !isNumber(read.manifestId) ||
        !read.departure.isValid() || !isSeatList(read.seats))
        return Failure::Malformed;
    *fields = read;
    return Failure::None;
}

bool TicketCode::verifies(const Parts& parts) const
{
    const std::unique_ptr<EVP_PKEY, KeyFree> key(EVP_PKEY_new_raw_public_key(
        EVP_PKEY_ED25519, nullptr, reinterpret_cast<const unsigned char*>(m_key.constData()),
        size_t(m_key.size())));
    const std::unique_ptr<EVP_MD_CTX, ContextFree> context(EVP_MD_CTX_new());
    // No digest is named because Ed25519 hashes the message itself; OpenSSL fails the set-up if
    // one is given.
    if (!key || !context ||
        EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return false;
    // Only 1 means a good signature. Failures can be 0 or negative, so testing for non-zero would
    // accept errors.
    return EVP_DigestVerify(context.get(),
                            reinterpret_cast<const unsigned char*>(parts.signature.constData()),
                            size_t(parts.signature.size()),
                            reinterpret_cast<const unsigned char*>(parts.payload.constData()),
                            size_t(parts.payload.size())) == 1;
}

TicketCode::Result TicketCode::check(const QString& code) const
{
    if (!hasKey())
        return {Failure::NoKey, {}};
    const auto parts = split(code);
    if (!parts)
        return {Failure::Malformed, {}};
    // The signature first: what an unsigned payload says is not worth reading.
    if (!verifies(*parts))
        return {Failure::NotGenuine, {}};
    Result result;
    result.failure = readPayload(parts->payload, &result.fields);
    if (!result.ok())
        result.fields = {};
    return result;
}

TicketCode::Result TicketCode::checkFor(const QString& code, const QString& bookingId,
                                        const QString& bookingNumber) const
{
    Result result = check(code);
    // An empty `bookingNumber` skips that comparison. Earlier failures pass through unchanged, and
    // a genuine ticket of another booking comes back without its fields.
    if (result.ok() && (result.fields.bookingId != bookingId ||
                        (!bookingNumber.isEmpty() && result.fields.bookingNumber != bookingNumber)))
        return {Failure::OtherBooking, {}};
    return result;
}

std::optional<TicketCode::Fields> TicketCode::readUnchecked(const QString& code)
{
    const auto parts = split(code);
    Fields fields;
    if (!parts || readPayload(parts->payload, &fields) != Failure::None)
        return std::nullopt;
    return fields;
}

} // namespace utils
