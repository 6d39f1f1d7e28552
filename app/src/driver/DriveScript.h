#pragma once

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

namespace driver {

// One line of a drive script: a customer action or a check.
struct DriveStep
{
    enum Action {
        Tap,       // tap NAME
        TapText,   // tap-text TEXT
        Type,      // type NAME TEXT
        Drag,      // drag NAME DX DY MS
        Pick,      // pick INDEX
        Day,       // day D, or day +N: N days after today
        Month,     // month next|prev
        Wait,      // wait PATH [SECONDS]
        WaitPopup, // wait-popup KIND [SECONDS]
        Expect,    // expect NAME TEXT
        Shot,      // shot NAME
        Sleep,     // sleep MS
        Key,       // key Escape|Back: the key pressed and released
        Absent,    // absent TEXT: no visible text reads TEXT
    };

    int line = 0;
    Action action = Tap;
    QString name; // a control, field, screen path, popup kind or picture name
    QString text;
    QPointF by;     // drag distance in display pixels
    int number = 0; // milliseconds, a row index or a day
    int timeoutMs = 0;
    bool fromToday = false; // day +N
};

// A whole script, read before anything runs so that a typo on a late line
// fails at once. `error` is "line N: what is wrong" when it does not parse.
struct DriveScript
{
    QList<DriveStep> steps;
    QString error;

    static DriveScript parse(const QString& text);
    // Popup kinds a script names, each with the popup host's states it means.
    static QStringList popupStates(const QString& kind);
    // A picture name may not leave the screenshots directory.
    static bool isPlainFileName(const QString& name);
};

} // namespace driver
