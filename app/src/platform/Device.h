#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

namespace platform {

// The phone's own services: browser, dialer, e-mail composer, ending the app.
class Device : public QObject
{
    Q_OBJECT
public:
    enum class MailResult { Sent, Saved, Cancelled, Failed };
    using MailCallback = std::function<void(MailResult)>;

    // Web addresses open in the browser, "tel:" addresses in the dialer.
    virtual void openUrl(const QUrl& url) = 0;
    virtual void initMailComposer() = 0;
    virtual bool isMailAvailable() const = 0;
    virtual void composeMail(const QString& subject, const QString& recipient, const QString& body,
                             MailCallback done) = 0;
    virtual void quit() = 0;
    // Hands `bytes` over as a file named `fileName` (a trip's .ics for the
    // calendar): written to the app's cache, then opened by whatever the
    // phone opens that type with. False when it could not be handed over.
    virtual bool openFile(const QString& fileName, const QByteArray& bytes) = 0;
    // Puts `text` on the phone's clipboard, for pasting into another app.
    virtual void copyText(const QString& text) = 0;

protected:
    using QObject::QObject;
};

// Desktop stand-in for the phone services: the system's URL handlers.
class DesktopDevice : public Device
{
    Q_OBJECT
public:
    explicit DesktopDevice(QObject* parent = nullptr) : Device(parent) {}
    void openUrl(const QUrl& url) override;
    void initMailComposer() override;
    bool isMailAvailable() const override { return m_mailReady; }
    void composeMail(const QString& subject, const QString& recipient, const QString& body,
                     MailCallback done) override;
    void quit() override;
    bool openFile(const QString& fileName, const QByteArray& bytes) override;
    void copyText(const QString& text) override;

private:
    bool m_mailReady = false;
};

} // namespace platform
