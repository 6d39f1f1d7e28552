/*
 * Exercises the information section: its menu, the about and contact pages, dialling, and writing
 * an e-mail. One fixture per test supplies the frame and a fake device, which records opened links
 * and mails instead of acting on them. Taps change the state of the section, where an empty state
 * is the menu, and the tests then read that state, the device's records or the popup. For mail the
 * test also plays the composer: it calls the stored callback with a result and looks at the dialog
 * that follows.
 */
#include "FrameFixture.h"
#include "mobile/popup/ConfirmationDialog.h"
#include "utils/ScrollContent.h"
#include "utils/ScrollList.h"

#include <QtTest>

using movieclips::application::Other;
using platform::Device;

// Lets the enum travel through the QVariant storage of test columns. It has to stand at global
// scope and ahead of the first addColumn() or QFETCH that uses the type.
Q_DECLARE_METATYPE(platform::Device::MailResult)

// The information section: about and contact pages, the call and the e-mail.
class TestOther : public QObject
{
    Q_OBJECT
    std::unique_ptr<testing::FrameFixture> f;

    // Also called with the name of another section: the returned object exists even while it is
    // not the one on show.
    Other& openPage(const QString& selectMenu)
    {
        f->open(selectMenu);
        return *f->frame()->otherMc();
    }
    mobile::popup::MainPopup& popup() { return *f->main->mainPopup(); }

private slots:
    void init() { f = std::make_unique<testing::FrameFixture>(); }
    void cleanup() { f.reset(); }

    void theMenuLeadsToThePagesAndBack()
    {
        Other& other = openPage(QStringLiteral("about"));
        f->tap(other, QStringLiteral("backBtn"));
        QCOMPARE(other.state(), QString());
        QCOMPARE(f->main->screenPath(), QStringLiteral("main/other"));
        // No drag test here: a finger that moved still opens the page.
        f->tap(other, QStringLiteral("contactUsBtn"), 80);
        QCOMPARE(other.state(), QStringLiteral("contactUs"));
        // A tap on a control of another page must be ignored, so the state stays as it was.
        f->tap(other, QStringLiteral("aboutBtn")); // a menu control, not on this page
        QCOMPARE(other.state(), QStringLiteral("contactUs"));
        f->tap(other, QStringLiteral("backBtn"));
        f->tap(other, QStringLiteral("aboutBtn"));
        QCOMPARE(other.state(), QStringLiteral("about"));
        // Sent straight to the section, and still no link may be opened, because the call belongs
        // to the contactUs state only.
        other.tap(QStringLiteral("callBtn")); // the contact page's, not the about page's
        QVERIFY(f->t.device.openedUrls.isEmpty());
    }

    void thePageStaysAcrossSections()
    {
        // Starts outside the section, so the page is reached through the menu bar and must outlast
        // a visit to a third section.
        Other& other = openPage(QStringLiteral("order"));
        f->frame()->menuTopBar()->tap(QStringLiteral("otherBtn"));
        other.tap(QStringLiteral("aboutBtn"));
        f->frame()->menuTopBar()->tap(QStringLiteral("locationBtn"));
        f->frame()->menuTopBar()->tap(QStringLiteral("otherBtn"));
        QCOMPARE(other.state(), QStringLiteral("about"));
    }

    void aPageScrollsAboveItsBottomBarAndKeepsItsPlace()
    {
        Other& other = openPage(QStringLiteral("about"));
        utils::ScrollContent& page = *other.contentMc();
        QCOMPARE(utils::ScrollList::active(), &page);
        // The page starts at the very top and leaves 74 for its bottom bar: an area of 800 would
        // give a window of 726.
        QCOMPARE(page.viewport(), QRectF(0, 0, 480, other.areaHeight() - 74));
        // The height comes first, so that there is content to scroll when y moves it up by 300.
        page.setContentHeight(1200);
        page.setY(-300);

        // Hidden and shown again: the page is where it was, and scrolls.
        f->frame()->menuTopBar()->tap(QStringLiteral("orderBtn"));
        // Clears the active list while the page is hidden. Finding the page active afterwards then
        // proves that showing it registered it anew, and is not a leftover from before.
        utils::ScrollList::destroy();
        f->frame()->menuTopBar()->tap(QStringLiteral("otherBtn"));
        QCOMPARE(utils::ScrollList::active(), &page);
        QCOMPARE(page.y(), -300.0);

        // Another page starts at its top.
        f->tap(other, QStringLiteral("backBtn"));
        f->tap(other, QStringLiteral("contactUsBtn"));
        // Both pages share this one scroll content, so the offset of 300 from the about page would
        // carry over if opening a page did not reset it.
        QCOMPARE(page.offset(), 0.0);
    }

    void callDialsTheCustomerServiceNumber_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("link");
        QTest::newRow("as dialled") << "+62215550123"
                                    << "tel:+62215550123";
        // Spaces are dropped from the link while the plus sign stays: "+62 21 555 0123" becomes
        // "tel:+62215550123". Dashes are kept, as the next row shows.
        QTest::newRow("written for reading") << "+62 21 555 0123"
                                             << "tel:+62215550123";
        QTest::newRow("local with dashes") << "021-555-0123"
                                           << "tel:021-555-0123";
    }

    void callDialsTheCustomerServiceNumber()
    {
        QFETCH(QString, setting);
        QFETCH(QString, link);
        // The settings are attached before the page opens, so that the page finds the number of
        // this row.
        net::Connect::attach({QStringLiteral("https://api.test.example"), "client", "secret",
                              "0800", setting, testing::FrameFixture::SERVICE_EMAIL},
                             f->t.http, f->t.tokenHttp);
        Other& other = openPage(QStringLiteral("contactUs"));
        QCOMPARE(other.customerServicePhone(), setting); // shown as written
        other.tap(QStringLiteral("callBtn"));
        // Compares the whole list, so a second link opened by the same tap would fail too.
        QCOMPARE(f->t.device.openedUrls, QList<QUrl>{QUrl(link)});
        QCOMPARE(f->t.device.openedUrls.first().scheme(), QStringLiteral("tel"));
        QCOMPARE(popup().state(), QStringLiteral("blank"));
    }

    void noMailOnTheDeviceSaysSo()
    {
        // Has to be set before the tap, which decides between composer and dialog.
        f->t.device.mailAvailable = false;
        Other& other = openPage(QStringLiteral("contactUs"));
        other.tap(QStringLiteral("emailBtn"));
        QVERIFY(f->t.device.mails.isEmpty());
        QCOMPARE(popup().state(), QStringLiteral("confirmationDialog"));
        QCOMPARE(popup().confirmationDialog()->header(), QString());
        QCOMPARE(popup().confirmationDialog()->message(),
                 QStringLiteral("Email is not enabled on device."));
    }

    void theComposerWritesToCustomerService_data()
    {
        QTest::addColumn<Device::MailResult>("result");
        // Saved and cancelled are the customer's own choice and expect no dialog; sent and failed
        // are reported.
        QTest::addColumn<QString>("dialog"); // "" for none
        QTest::newRow("sent") << Device::MailResult::Sent << "Mail sent.";
        QTest::newRow("failed") << Device::MailResult::Failed << "Mail Failed!";
        QTest::newRow("saved") << Device::MailResult::Saved << "";
        QTest::newRow("cancelled") << Device::MailResult::Cancelled << "";
    }

    void theComposerWritesToCustomerService()
    {
        QFETCH(Device::MailResult, result);
        QFETCH(QString, dialog);
        Other& other = openPage(QStringLiteral("contactUs"));
        other.tap(QStringLiteral("emailBtn"));
        QCOMPARE(f->t.device.mails.size(), 1);
        // A reference into the device's list, valid as long as no further mail is added to it.
        const testing::FakeDevice::Mail& mail = f->t.device.mails.first();
        QCOMPARE(mail.subject, QStringLiteral("subject"));
        QCOMPARE(mail.recipient, testing::FrameFixture::SERVICE_EMAIL);
        QCOMPARE(mail.body, QStringLiteral("your message."));
        // Opening the composer alone shows no dialog; one may come only with the result below.
        QCOMPARE(popup().state(), QStringLiteral("blank"));

        // Plays the composer's answer, which arrives through the callback that was handed over
        // with the mail.
        mail.done(result);
        if (dialog.isEmpty()) {
            QCOMPARE(popup().state(), QStringLiteral("blank"));
            return;
        }
        QCOMPARE(popup().state(), QStringLiteral("confirmationDialog"));
        QCOMPARE(popup().confirmationDialog()->header(), QString());
        QCOMPARE(popup().confirmationDialog()->message(), dialog);
    }

    void aComposerAnswerAfterTheFrameIsGoneShowsNothing()
    {
        Other& other = openPage(QStringLiteral("contactUs"));
        other.tap(QStringLiteral("emailBtn"));
        // Leaves the frame while the composer is still open. The callback lives on in the device's
        // record, so it can be called after its page is gone and must then neither touch that page
        // nor open a dialog.
        f->frame()->tap(QStringLiteral("vantoraBtn"));
        f->dropDeleted();
        f->t.device.mails.first().done(Device::MailResult::Sent);
        QCOMPARE(popup().state(), QStringLiteral("blank"));
    }
};

QTEST_MAIN(TestOther)
#include "tst_other.moc"
