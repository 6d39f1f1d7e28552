#pragma once

#include "FakeDevice.h"
#include "FakeHttp.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "platform/Storage.h"

#include <QTemporaryDir>

namespace testing {

// Everything a controller test needs: manual clock, fake connections, fake
// phone services and a fresh storage directory that is removed afterwards.
class TestPlatform
{
public:
    TestPlatform() : storage(dir.path()) {}

    QTemporaryDir dir;
    platform::ManualClock clock;
    FakeHttp http;
    FakeHttp tokenHttp;
    FakeDevice device;
    platform::Storage storage;
    platform::Platform platform{clock, http, tokenHttp, device, storage};
};

} // namespace testing
