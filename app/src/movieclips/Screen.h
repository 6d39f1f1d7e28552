#pragma once

#include <QObject>

namespace movieclips {

// A top-level screen or a screen of a flow container. `destroy` drops the
// screen's listeners and pending calls before it is navigated away from; the
// object itself goes later, as its own handler may still be running.
class Screen : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    virtual void destroy() {}
};

} // namespace movieclips
