#pragma once

class Api;

// The trip picker, the promo check, the payment check and the pay-now methods.
class TripRoutes
{
public:
    static void install(Api& api);
};
