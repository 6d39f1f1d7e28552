#pragma once

class Database;

// Creates the tables and brings an older database up to the current version.
class Schema
{
public:
    static constexpr int kVersion = 3;
    static void migrate(Database& db);
    static int version(Database& db);
};
