#pragma once

#include "movieclips/registration/RegistrationScreen.h"

#include <QtQml/qqmlregistration.h>

namespace movieclips::registration {

// The end of registration: the number is stored on the device, so that
// later starts sign in without registering, and the tutorial follows.
class Complete : public movieclips::registration::RegistrationScreen
{
    Q_OBJECT
    QML_NAMED_ELEMENT(CompleteController)
    QML_UNCREATABLE("Shown by the registration container")
    Q_PROPERTY(QString userName READ userName CONSTANT)
public:
    Complete(MainRegistration& registration, QObject* parent = nullptr);

    QString userName() const;
    // Taps count only once the session file has been written.
    bool isSaved() const { return m_saved; }

    Q_INVOKABLE void tap(const QString& name);

private:
    bool m_saved = false;
};

} // namespace movieclips::registration
