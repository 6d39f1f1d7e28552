#pragma once

#include "Clock.h"
#include "ConnectionPool.h"
#include "Options.h"
#include "Settings.h"

class DevMailbox;
class TicketKey;
class TokenCache;

// What every group of operations needs; owned by ServerApp and outliving every request.
struct ServerContext
{
    const Options& options;
    const Settings& settings;
    ConnectionPool& pool;
    Clock& clock;
    DevMailbox* mailbox; // only with --dev
    const TicketKey& ticketKey;
    TokenCache& tokens;
};
