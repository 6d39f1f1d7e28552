/*
 * Looks a typed code up in its upper-case form and works out the discount; an unknown or expired
 * code comes back as a state with discount 0, not as an error.
 */
#include "Promo.h"

#include "Database.h"

#include <algorithm>
#include <cctype>

std::string Promo::normalized(const std::string& typed)
{
    std::string code = typed;
    std::transform(code.begin(), code.end(), code.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return code;
}

Promo Promo::apply(Database& db, const std::string& typed, std::int64_t total, std::int64_t now)
{
    Promo promo;
    promo.code = normalized(typed);
    auto st = db.prepare("SELECT percent, valid_until FROM promo WHERE code = ?");
    st.bindAll(promo.code);
    if (!st.step())
        return promo;
    // The moment valid_until itself already counts as expired.
    if (st.integer(1) <= now) {
        promo.state = State::Expired;
        return promo;
    }
    promo.state = State::Valid;
    // Multiplies before dividing, then drops the fraction: 15 percent of 148,500 is 22,275.
    promo.discount = total * st.integer(0) / 100;
    return promo;
}
