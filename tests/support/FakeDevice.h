/*
 * Stands in for the platform device in tests and performs nothing real. Each call is appended to a
 * public list or counted, and the test reads these afterwards. Two public flags, set beforehand,
 * choose what the mail and file calls report back.
 */
#pragma once

#include "platform/Device.h"

#include <QList>
#include <QUrl>

namespace testing {

class FakeDevice : public platform::Device
{
    Q_OBJECT
public:
    struct Mail
    {
        QString subject, recipient, body;
        MailCallback done;
    };

    struct OpenedFile
    {
        QString fileName;
        QByteArray bytes;
    };

    explicit FakeDevice(QObject* parent = nullptr) : Device(parent) {}

    void openUrl(const QUrl& url) override { openedUrls.append(url); }
    void initMailComposer() override { ++mailInitCount; }
    bool isMailAvailable() const override { return mailAvailable; }
    void composeMail(const QString& subject, const QString& recipient, const QString& body,
                     MailCallback done) override
    {
        // The callback is stored and not run, so the test decides when the composer finishes by
        // calling done itself.
        mails.append(Mail{subject, recipient, body, std::move(done)});
    }
    void quit() override { ++quitCount; }
    bool openFile(const QString& fileName, const QByteArray& bytes) override
    {
        // Recorded even when fileOpens is false, so a refused file can still be inspected.
        openedFiles.append(OpenedFile{fileName, bytes});
        return fileOpens;
    }

    void copyText(const QString& text) override { copiedTexts.append(text); }

    QList<QUrl> openedUrls;
    QList<QString> copiedTexts;
    QList<Mail> mails;
    QList<OpenedFile> openedFiles;
    bool fileOpens = true;
    bool mailAvailable = true;
    int mailInitCount = 0;
    int quitCount = 0;
};

} // namespace testing
