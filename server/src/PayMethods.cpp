/*
 * Reads the pay_method table, either as a JSON array in id order or to check that a single id
 * exists.
 */
#include "PayMethods.h"

#include "Database.h"

nlohmann::json PayMethods::list(Database& db, const std::string& origin)
{
    auto st = db.prepare("SELECT id, name, description, image FROM pay_method ORDER BY id");
    // Starting from an explicit array makes an empty table come out as [] instead of null.
    auto list = nlohmann::json::array();
    while (st.step())
        list.push_back({{"id", st.integer(0)},
                        {"paymentMethod", st.text(1)},
                        {"description", st.text(2)},
                        {"image", origin + "/static/image/payment/" + st.text(3)}});
    return list;
}

bool PayMethods::exists(Database& db, std::int64_t id)
{
    auto st = db.prepare("SELECT 1 FROM pay_method WHERE id = ?");
    return st.bindAll(id).step();
}
