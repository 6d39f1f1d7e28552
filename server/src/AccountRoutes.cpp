/*
 * Serves sign-in, phone verification by SMS code, customer registration, the caller's own profile
 * and the banner list. The steps are linked by database rows rather than by memory: a requested
 * code is stored as a salted hash, a correct guess turns it into a verified phone row, and for an
 * hour that row lets the number register, or sign in before it has a customer. Handlers take a
 * pooled connection, throw Refusal to turn a caller away, and group related writes in a
 * transaction that counts only once committed.
 */
#include "AccountRoutes.h"

#include "Api.h"
#include "Crypto.h"
#include "Database.h"
#include "DevMailbox.h"
#include "Refusal.h"
#include "RequestLog.h"
#include "TextRules.h"
#include "TokenCache.h"
#include "TokenStore.h"
#include "Transaction.h"

using nlohmann::json;

namespace {

constexpr std::int64_t kVerifiedFor = 60 * 60; // a passed SMS check counts this long
constexpr std::int64_t kResendAfter = 60;      // one code a minute per number
constexpr std::int64_t kCodesPerHour = 5;      // and at most five an hour
constexpr std::int64_t kAttemptsPerCode = 5;   // wrong guesses before a code is spent

// The bound is strict: with now = 10000 a check at 6401 still counts, one at 6400 does not. Using
// the row does not consume it, so one passed check can serve both sign-in and registration.
bool recentlyVerified(Database& db, const std::string& phone, std::int64_t now)
{
    auto st = db.prepare("SELECT 1 FROM verified_phone WHERE phone = ? AND verified_at > ?");
    st.bindAll(phone, now - kVerifiedFor);
    return st.step();
}

// The address that registerCustomer stores is not part of this reply.
json customerJson(const Customer& c)
{
    return {{"id", c.id}, {"customerName", c.name}, {"customerEmail", c.email}, {"phone", c.phone}};
}

std::string phoneField(const Call& call, const std::string& name)
{
    const std::string phone = call.text(name, 20);
    if (!TextRules::isPhoneNumber(phone))
        throw Refusal("Please enter a valid phone number.");
    return phone;
}

json token(Call& call)
{
    const Settings& settings = call.context().settings;
    // A missing field reads as empty, so a request without a phone fails the number check below
    // just as a malformed one does.
    const auto given = [&](const char* name) { return call.field(name).value_or(""); };
    // Checked before the phone, so a caller without the three client values never reaches the
    // lookup that tells whether a number is registered.
    if (!Crypto::equalsConstantTime(given("client_id"), settings.clientId) ||
        !Crypto::equalsConstantTime(given("client_secret"), settings.clientSecret) ||
        !Crypto::equalsConstantTime(given("phone_number"), settings.servicePhoneNumber))
        throw Refusal("The client is not allowed to sign in.", 401);
    if (given("grant_type") != "password")
        throw Refusal("Only the password grant is supported.", 400);
    const std::string phone = given("phone");
    if (!TextRules::isPhoneNumber(phone))
        throw Refusal("Please enter a valid phone number.", 400);
    auto db = call.context().pool.acquire();
    if (!Customer::byPhone(*db, phone) && !recentlyVerified(*db, phone, call.now()))
        throw Refusal("This phone number is not registered.", 400);
    const std::int64_t ttl = call.context().options.tokenTtl;
    return {{"access_token", TokenStore::issue(*db, phone, call.now(), ttl)},
            {"token_type", "bearer"},
            {"expires_in", ttl},
            {"scope", "mobile"}};
}

json banners(Call& call)
{
    auto db = call.context().pool.acquire();
    auto st = db->prepare("SELECT file FROM banner ORDER BY id");
    // Starts as an explicit array because a default json value is null: with no banner rows the
    // reply must still hold [] and not null.
    json urls = json::array();
    while (st.step())
        urls.push_back(call.origin() + "/static/image/banner/" + st.text(0));
    return {{"bannerUrl", urls}};
}

json requestCode(Call& call)
{
    const std::string phone = phoneField(call, "mobile");
    // Read once, so the limits, the creation time and the expiry all refer to the same moment.
    const std::int64_t now = call.now();
    // A configured code replaces the random six digits for every number; the limits below apply to
    // it all the same.
    const auto& fixed = call.context().options.smsCode;
    const std::string code = fixed ? *fixed : Crypto::randomDigits(6);
    const std::string salt = Crypto::randomHex(16);
    auto db = call.context().pool.acquire();
    Transaction tx(*db);
    auto recent = db->prepare("SELECT COUNT(*), COALESCE(MAX(created_at), 0) FROM sms_code "
                              "WHERE phone = ? AND created_at > ?");
    recent.bindAll(phone, now - 3600);
    recent.step();
    // Spent codes count too, since the query does not look at used: after five rows within the
    // hour the sixth request is refused.
    if (recent.integer(0) >= kCodesPerHour)
        throw Refusal("Too many codes were requested for this number. Please try again later.");
    // With now = 1000, a code created at 941 still blocks a new one, while one created at 940 no
    // longer does.
    if (recent.integer(0) > 0 && recent.integer(1) > now - kResendAfter)
        throw Refusal("Please wait a minute before asking for a new code.");
    // Retires earlier codes, so that only the newest one can be entered.
    db->prepare("UPDATE sms_code SET used = 1 WHERE phone = ? AND used = 0").bindAll(phone).run();
    db->prepare("INSERT INTO sms_code (phone, salt, code_hash, created_at, expires_at) "
                "VALUES (?, ?, ?, ?, ?)")
        .bindAll(phone, salt, Crypto::sha256Hex(salt + code), now,
                 now + call.context().options.smsTtl)
        .run();
    // Committed before the message goes out: if storing the code fails, nobody receives a code
    // that checkCode could not find.
    tx.commit();
    // Stands in for the SMS gateway: the message goes to the log.
    RequestLog::note("sms to " + phone + ": Your Vantora code is " + code);
    if (call.context().mailbox)
        call.context().mailbox->deliver(phone, code);
    return {{"statusCode", "1"}, {"statusMessage", "The code has been sent."}};
}

json checkCode(Call& call)
{
    const std::string phone = phoneField(call, "mobile");
    const std::string otp = call.text("otp", 12);
    const std::int64_t now = call.now();
    auto db = call.context().pool.acquire();
    Transaction tx(*db);
    auto st = db->prepare("SELECT id, salt, code_hash, expires_at, attempts FROM sms_code "
                          "WHERE phone = ? AND used = 0 ORDER BY id DESC LIMIT 1");
    st.bindAll(phone);
    // The row must exist before its columns are read, hence the order of the two tests. A code is
    // already expired in the second named by expires_at.
    if (!st.step() || st.integer(3) <= now)
        throw Refusal("The code has expired. Please ask for a new code.");
    const std::int64_t id = st.integer(0);
    // Guesses made at counts 0 to 4 are compared; at 5 even the right code is refused, until
    // requestCode stores a new row with its own count.
    if (st.integer(4) >= kAttemptsPerCode)
        throw Refusal("Too many wrong codes. Please ask for a new code.");
    if (!Crypto::equalsConstantTime(Crypto::sha256Hex(st.text(1) + otp), st.text(2))) {
        db->prepare("UPDATE sms_code SET attempts = attempts + 1 WHERE id = ?").bindAll(id).run();
        // Commits before throwing, as the exception would otherwise leave the transaction
        // uncommitted and the wrong guess uncounted.
        tx.commit();
        throw Refusal("The code is not correct.");
    }
    // Spending the code and recording the verified phone share one transaction, so a failure
    // between them cannot use up the code without effect.
    db->prepare("UPDATE sms_code SET used = 1 WHERE id = ?").bindAll(id).run();
    db->prepare("INSERT INTO verified_phone (phone, verified_at) VALUES (?, ?) "
                "ON CONFLICT (phone) DO UPDATE SET verified_at = excluded.verified_at")
        .bindAll(phone, now)
        .run();
    tx.commit();
    // These keys are in snake case while requestCode answers with statusCode and statusMessage;
    // making them alike would change what clients receive.
    return {{"status_code", "1"}, {"status_message", "The phone number is verified."}};
}

// Moving a record to a new number takes a valid session of its current number: the SMS
// check of the new number alone proves nothing about who holds the account.
void requireHolderOf(Database& db, const Call& call, const std::string& currentPhone)
{
    // Asked of the database inside the move's own transaction, not of the cache.
    const auto holder = TokenStore::lookup(db, call.bearerToken(), call.now());
    // A missing session and a session of some other number are refused alike.
    if (!holder || holder->phone != currentPhone)
        throw Refusal("Your account can only be moved to a new number while you are signed in "
                      "with your current number. Please sign in with your current number and "
                      "try again.");
}

// The phone's owner and the optional customerId decide which row is written. Say the phone belongs
// to customer 7: customerId 7 or none updates row 7, and 9 is refused. If the phone is free, no
// customerId inserts a new row, while 9 moves row 9 to this phone, provided the caller holds a
// session of its current number.
json registerCustomer(Call& call)
{
    const std::string phone = phoneField(call, "phoneList");
    const std::string name = call.text("name", 100);
    const std::string email = call.text("email", 254);
    const std::string address = call.optionalText("address", 300);
    const std::string customerIdText = call.optionalText("customerId", 12);
    if (TextRules::isBlank(name))
        throw Refusal("Please fill in name.");
    if (!TextRules::isEmail(email))
        throw Refusal("Please enter a valid e-mail address.");
    auto db = call.context().pool.acquire();
    Transaction tx(*db);
    if (!recentlyVerified(*db, phone, call.now()))
        throw Refusal("Please verify this phone number by SMS first.");
    const auto owner = Customer::byPhone(*db, phone);
    // Zero means no existing row, and selects the insert further down.
    std::int64_t id = owner ? owner->id : 0;
    std::string formerPhone; // whose sessions end with this change
    if (!customerIdText.empty()) {
        const auto named = Customer::byId(*db, call.id("customerId"));
        if (!named)
            throw Refusal("No customer has this id.");
        if (owner && owner->id != named->id)
            throw Refusal("This phone number belongs to another customer.");
        if (named->phone != phone) {
            requireHolderOf(*db, call, named->phone);
            // Sessions of the old number would follow whoever gets that number next.
            db->prepare("DELETE FROM access_token WHERE phone = ?").bindAll(named->phone).run();
            formerPhone = named->phone;
        }
        id = named->id;
    }
    if (id != 0) {
        // Sets the phone even when it is unchanged, so one statement serves both an edit and a
        // move.
        db->prepare("UPDATE customer SET phone = ?, name = ?, email = ?, address = ? WHERE id = ?")
            .bindAll(phone, name, email, address, id)
            .run();
    } else {
        db->prepare("INSERT INTO customer (phone, name, email, address, created_at) "
                    "VALUES (?, ?, ?, ?, ?)")
            .bindAll(phone, name, email, address, call.now())
            .run();
        id = db->lastInsertId();
    }
    tx.commit();
    // Done after the commit: until then the deleted sessions are still visible to other
    // connections, and a refusal or failure must leave them in force.
    if (!formerPhone.empty())
        call.context().tokens.forget(formerPhone);
    return customerJson(*Customer::byId(*db, id));
}

json profile(Call& call)
{
    const std::string phone = call.text("phone", 20);
    // A bearer token shows only that some number is signed in; this ties the request to that
    // number before any customer is read.
    call.requireOwnPhone(phone);
    auto db = call.context().pool.acquire();
    const auto customer = Customer::byPhone(*db, phone);
    // Reachable with a valid session, because token() also signs in a number that has passed its
    // SMS check but has not registered.
    if (!customer)
        throw Refusal("No customer is registered with this phone number.", 500);
    return customerJson(*customer);
}

} // namespace

// Registration is public because a new customer may have no session yet, which is why
// registerCustomer asks for one itself when a record changes its number.
void AccountRoutes::install(Api& api)
{
    using A = Api::Access;
    using S = Api::Shape;
    api.post("/oauth/token", A::Public, S::ErrorMessage, token, Api::Body::Form);
    api.post("/mobile/apps/banner", A::Bearer, S::ErrorMessage, banners);
    api.post("/mobile/apps/smsRequest", A::Public, S::SmsRequest, requestCode);
    api.post("/mobile/apps/validate", A::Public, S::SmsCheck, checkCode);
    api.post("/mobile/register/customer", A::Public, S::ErrorMessage, registerCustomer);
    api.post("/mobile/customer/detail", A::Bearer, S::ErrorMessage, profile);
}
