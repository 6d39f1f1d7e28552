#pragma once

#include "FakeDevice.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "platform/QtHttpClient.h"
#include "platform/Storage.h"

namespace testing {

// The real phone runtime, but for the device services.
struct RealPlatform
{
    explicit RealPlatform(const QString& storageDir) : storage(storageDir) {}
    platform::RealClock clock;
    platform::QtHttpClient http{10000};
    platform::QtHttpClient tokenHttp{10000};
    FakeDevice device;
    platform::Storage storage;
    platform::Platform platform{clock, http, tokenHttp, device, storage};
};

} // namespace testing
