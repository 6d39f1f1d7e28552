#pragma once

#include <QString>

namespace movieclips::application {

// The seats the seat screen last moved on with, and the passenger step it
// was on.
struct SeatMemory
{
    bool isTempSeatDataReady = false;
    QString tempTextSequencePassenger;
    QString tempSeatP1;
    QString tempSeatP2;

    void reset() { *this = SeatMemory(); }
};

} // namespace movieclips::application
