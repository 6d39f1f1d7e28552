/*
 * Turns progress into eased progress through Qt's easing curves, built on the first call and kept
 * for later ones.
 */
#include "platform/Easing.h"

#include <QEasingCurve>

#include <algorithm>

namespace platform {

namespace {

QEasingCurve curveFor(Easing easing)
{
    switch (easing) {
    case Easing::Linear:
        return QEasingCurve(QEasingCurve::Linear);
    case Easing::StrongOut:
        return QEasingCurve(QEasingCurve::OutQuint);
    case Easing::BackOut: {
        QEasingCurve curve(QEasingCurve::OutBack);
        curve.setOvershoot(1.70158);
        return curve;
    }
    }
    return QEasingCurve(QEasingCurve::Linear);
}

} // namespace

double ease(Easing easing, double t)
{
    // The enum's value is the index, so the order here has to match the declaration of Easing, and
    // a new value needs its entry.
    static const QEasingCurve curves[] = {curveFor(Easing::Linear), curveFor(Easing::StrongOut),
                                          curveFor(Easing::BackOut)};
    const double clamped = std::clamp(t, 0.0, 1.0);
    return curves[static_cast<int>(easing)].valueForProgress(clamped);
}

} // namespace platform
