#pragma once

class Api;

// Moving a paid booking to another departure and paying what that costs.
class RescheduleRoutes
{
public:
    static void install(Api& api);
};
