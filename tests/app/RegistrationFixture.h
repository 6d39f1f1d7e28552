/*
 * Puts a 480 by 800 Main on a test platform, so that tests can open registration screens, look at
 * the popup and read the requests sent. Connect is attached before Main is built and detached only
 * after Main is destroyed.
 */
#pragma once

#include "Main.h"
#include "TestPlatform.h"
#include "core/Message.h"
#include "mobile/popup/ConfirmationDialog.h"
#include "mobile/popup/MainPopup.h"
#include "movieclips/MainRegistration.h"
#include "net/Connect.h"

#include <QUrlQuery>
#include <QtTest>

#include <memory>

namespace testing {

// The root on the test platform, showing the registration container.
struct RegistrationFixture
{
    explicit RegistrationFixture(const net::Setup& setup = defaultSetup())
    {
        net::Connect::attach(setup, t.http, t.tokenHttp);
        main = std::make_unique<Main>(t.platform);
        main->start(480, 800);
    }
    ~RegistrationFixture()
    {
        // Reset by hand because members are destroyed after this body, which would leave Main
        // alive past the detach.
        main.reset();
        net::Connect::detach();
    }

    static net::Setup defaultSetup()
    {
        return {QStringLiteral("https://api.test.example"),
                "123456789",
                "abcdefghij0123456789",
                "620000000001",
                {},
                {}};
    }

    movieclips::MainRegistration* registration() const
    {
        return qobject_cast<movieclips::MainRegistration*>(main->screen());
    }
    // The container on `label` with `mobile` of Main set, as the screens
    // before it leave it.
    template <typename ScreenType>
    ScreenType* showOn(const QString& label, const QString& mobile = QStringLiteral("081234567890"))
    {
        // The container has to be showing before registration() can return it; with an empty label
        // it stays on the screen it opened with.
        main->show(QStringLiteral("registration"));
        main->setMobile(mobile);
        if (!label.isEmpty())
            registration()->show(label);
        return shown<ScreenType>();
    }
    template <typename ScreenType> ScreenType* shown() const
    {
        // Null when another container is showing, and also when the current screen is not a
        // ScreenType.
        return registration() ? qobject_cast<ScreenType*>(registration()->screen()) : nullptr;
    }

    mobile::popup::MainPopup& popup() const { return *main->mainPopup(); }
    QString popupState() const { return popup().state(); }
    mobile::popup::ConfirmationDialog* dialog() const { return popup().confirmationDialog(); }

    static QString queryValue(const platform::HttpRequest& request, const QString& key)
    {
        // Decodes percent escapes fully, so a value sent as %2B compares as a plus sign.
        return QUrlQuery(request.url).queryItemValue(key, QUrl::FullyDecoded);
    }
    static QByteArray header(const platform::HttpRequest& request, const QByteArray& name)
    {
        // Names match in any case, as HTTP header names do; the first match wins, and an absent
        // header gives an empty array.
        for (const auto& [key, value] : request.headers)
            if (key.compare(name, Qt::CaseInsensitive) == 0)
                return value;
        return {};
    }

    TestPlatform t;
    std::unique_ptr<Main> main;
};

} // namespace testing
