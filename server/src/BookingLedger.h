#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Database;

// The booking rules that several operations share. Functions named *InTransaction expect
// the caller to hold a write transaction.
class BookingLedger
{
public:
    enum Status { Pending = 1, Paid = 2, Cancelled = 3, Rescheduled = 4, Refunded = 5 };

    static constexpr const char* kCompanyCode = "10081";
    static constexpr int kAtmMethod = 2;
    static constexpr std::int64_t kChangeCutoff = 2 * 3600; // no change this close to leaving
    static constexpr std::int64_t kFreeChangeBefore = 24 * 3600;
    static constexpr std::int64_t kRescheduleFeePerSeat = 25000;
    static constexpr int kRefundChargePercent = 10;
    // One period for every refund, whichever way the money goes.
    static constexpr int kRefundWorkingDays = 14;

    // The booking number of the booking aliased "b": the first virtual account opened for
    // it, which the booking's success page shows as its number; else its id.
    // The statement `before` + that column + `after`.
    static std::string withNumberColumn(std::string_view before, std::string_view after);

    struct PaymentToken
    {
        std::string token;
        std::string companyCode;
    };

    // Pending bookings past their deadline are cancelled and their seats freed.
    static void expireOverdue(Database& db, std::int64_t now);
    static void expireOverdueInTransaction(Database& db, std::int64_t now);

    // Cancels a pending booking; a pending reschedule gives the old booking back.
    static void cancelPendingInTransaction(Database& db, std::int64_t bookingId);
    static void takeSeatsInTransaction(Database& db, std::int64_t manifestId,
                                       const std::vector<int>& seats, std::int64_t bookingId);
    static PaymentToken openPaymentInTransaction(Database& db, std::int64_t bookingId,
                                                 std::int64_t methodId, std::int64_t amount,
                                                 std::int64_t now);
    // Marks the payment with this token paid; false when it cannot be paid any more.
    static bool payInTransaction(Database& db, const std::string& token, std::int64_t now);

    // A move of this booking that still waits for its payment, if any.
    static std::optional<std::int64_t> pendingMoveOf(Database& db, std::int64_t bookingId);

    static bool canChange(int status, std::int64_t departAt, std::int64_t now)
    {
        return status == Paid && departAt - now >= kChangeCutoff;
    }
    static int listedStatus(int status) { return status == Refunded ? Cancelled : status; }
};
