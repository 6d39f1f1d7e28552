#pragma once

class Api;

// Tickets: the key that checks them, and letting a ticket on board once.
class TicketRoutes
{
public:
    static void install(Api& api);
};
