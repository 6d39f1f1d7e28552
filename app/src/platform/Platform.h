#pragma once

namespace platform {

class Clock;
class HttpClient;
class Device;
class Storage;

// What the app needs of the phone runtime, handed to the root at start.
struct Platform
{
    Clock& clock;
    HttpClient& http;      // the request channel's connection
    HttpClient& tokenHttp; // the token request's own connection
    Device& device;
    Storage& storage;
};

} // namespace platform
