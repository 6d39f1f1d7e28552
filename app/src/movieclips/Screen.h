#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace movieclips {

// A top-level screen or a screen of a flow container. `destroy` drops the
// screen's listeners and pending calls before it is navigated away from; the
// object itself goes later, as its own handler may still be running.
class Screen : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
public:
    using QObject::QObject;
    virtual void destroy() {}
    // Where inside this screen the customer is, below the root's label: ""
    // on the screen's first state, else names joined by "/" (a section of
    // the frame, then the flow screen or page shown in it).
    virtual QString path() const { return {}; }
    // The platform's back key: acts as the Back the screen shows, if any.
    // False when nothing on the screen took it.
    virtual bool backKey() { return false; }

signals:
    // The path changed while the screen stayed.
    void pathChanged();
};

} // namespace movieclips
