/*
 * A plain copy of one customer's columns, with two lookups that give nullopt when none matches.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

class Database;

struct Customer
{
    std::int64_t id = 0;
    std::string phone;
    std::string name;
    std::string email;

    static std::optional<Customer> byPhone(Database& db, const std::string& phone);
    static std::optional<Customer> byId(Database& db, std::int64_t id);
};
