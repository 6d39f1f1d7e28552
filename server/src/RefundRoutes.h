#pragma once

class Api;

// Refund methods, banks, reasons and the refund request.
class RefundRoutes
{
public:
    static void install(Api& api);
};
