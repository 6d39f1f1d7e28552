#pragma once

class Api;

// Token, banners, SMS code request and check, registration and the customer profile.
class AccountRoutes
{
public:
    static void install(Api& api);
};
