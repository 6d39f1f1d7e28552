#pragma once

#include "Main.h"
#include "RealPlatform.h"
#include "net/Connect.h"
#include "net/Setup.h"

namespace testing {

// A phone whose HTTP clients the channel holds, for as long as it lives.
class AttachedPhone
{
protected:
    AttachedPhone(const net::Setup& setup, const QString& storageDir) : phone(storageDir)
    {
        net::Connect::attach(setup, phone.http, phone.tokenHttp);
    }
    ~AttachedPhone() { net::Connect::detach(); }

    RealPlatform phone;
};

// The app started on such a phone with this storage, against the server of
// `setup`. It stops before the channel lets go of the phone.
class PhoneApp : private AttachedPhone, public Main
{
public:
    PhoneApp(const net::Setup& setup, const QString& storageDir)
        : AttachedPhone(setup, storageDir), Main(phone.platform)
    {
        start(480, 800);
    }
};

} // namespace testing
