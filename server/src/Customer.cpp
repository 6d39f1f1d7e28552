/*
 * Looks up one customer by phone or by id. Both queries select the same four columns in the order
 * readOne() reads them, so a change to that list must be made in all three places.
 */
#include "Customer.h"

#include "Database.h"

namespace {

std::optional<Customer> readOne(Statement& st)
{
    if (!st.step())
        return std::nullopt;
    return Customer{st.integer(0), st.text(1), st.text(2), st.text(3)};
}

} // namespace

std::optional<Customer> Customer::byPhone(Database& db, const std::string& phone)
{
    auto st = db.prepare("SELECT id, phone, name, email FROM customer WHERE phone = ?");
    st.bindAll(phone);
    return readOne(st);
}

std::optional<Customer> Customer::byId(Database& db, std::int64_t id)
{
    auto st = db.prepare("SELECT id, phone, name, email FROM customer WHERE id = ?");
    st.bindAll(id);
    return readOne(st);
}
