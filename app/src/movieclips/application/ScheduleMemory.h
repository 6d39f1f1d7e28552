#pragma once

#include <QString>

namespace movieclips::application {

// The departure the schedule screen last moved on with.
struct ScheduleMemory
{
    bool isTempScheduleDataReady = false;
    QString tempScheduleManifestsId;

    void reset() { *this = ScheduleMemory(); }
};

} // namespace movieclips::application
