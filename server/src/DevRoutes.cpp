/*
 * Adds two development endpoints to the server: one returns the last code held in the mailbox for
 * a phone number, the other moves the shared clock forward and reports the new time and offset.
 */
#include "DevRoutes.h"

#include "Api.h"
#include "DevMailbox.h"
#include "ServerContext.h"
#include "TextRules.h"

#include <httplib.h>

void DevRoutes::install(httplib::Server& server, const ServerContext& context)
{
    // The handlers keep a reference to context, so it must outlive the server. The pattern admits
    // 1 to 20 digits or plus signs.
    server.Get(R"(/dev/sms/([+0-9]{1,20}))",
               [&context](const httplib::Request& req, httplib::Response& res) {
                   const std::string phone = req.matches[1];
                   const auto code = context.mailbox->latest(phone);
                   if (!code) {
                       Api::sendMessage(res, 404, "No code was sent to this number.");
                       return;
                   }
                   Api::sendJson(res, 200, {{"mobile", phone}, {"code", *code}});
               });
    server.Post("/dev/clock/advance", [&context](const httplib::Request& req,
                                                 httplib::Response& res) {
        const std::string seconds = req.get_param_value("seconds");
        // Nine digits at most, so stoll cannot overflow; with no sign allowed, the clock cannot be
        // moved back.
        if (!TextRules::isDigits(seconds) || seconds.size() > 9) {
            Api::sendMessage(res, 400, "seconds must be a whole number.");
            return;
        }
        context.clock.advance(std::stoll(seconds));
        Api::sendJson(res, 200,
                      {{"now", context.clock.now()}, {"offsetSeconds", context.clock.offset()}});
    });
}
