#include "Promo.h"

#include "Database.h"

#include <algorithm>
#include <cctype>

Promo Promo::apply(Database& db, const std::string& typed, std::int64_t total, std::int64_t now)
{
    Promo promo;
    promo.code = typed;
    std::transform(promo.code.begin(), promo.code.end(), promo.code.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    auto st = db.prepare("SELECT percent, valid_until FROM promo WHERE code = ?");
    st.bindAll(promo.code);
    if (!st.step())
        return promo;
    if (st.integer(1) <= now) {
        promo.state = State::Expired;
        return promo;
    }
    promo.state = State::Valid;
    promo.discount = total * st.integer(0) / 100;
    return promo;
}
