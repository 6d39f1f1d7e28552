#include "movieclips/registration/Complete.h"

#include "Main.h"
#include "utils/SaveData.h"

namespace movieclips::registration {

Complete::Complete(MainRegistration& registration, QObject* parent)
    : RegistrationScreen(registration, parent)
{
    // A failed write is not reported: the customer goes on regardless and
    // registers again on the next start.
    utils::SaveData::save(main().mobile(), main().mySessionMobileFile,
                          [this](const std::optional<QString>&) { m_saved = true; });
}

QString Complete::userName() const
{
    return main().userName();
}

void Complete::tap(const QString& name)
{
    if (!m_saved || !isListening() || name != QLatin1String("nextBtn"))
        return;
    destroy();
    main().show(QStringLiteral("tutorial"));
}

} // namespace movieclips::registration
