#pragma once

class Api;

// Placing a booking, the customer's booking list and cancelling.
class BookingRoutes
{
public:
    static void install(Api& api);
};
