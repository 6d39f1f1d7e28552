/*
 * Gives Main banner URLs that differ only in their last part and checks the file name it would
 * cache each one under. Names equal to the session file's in any mix of case must be replaced by a
 * generated "banner-….jpg" name, while others are kept as they are. No banner is requested; only
 * the name mapping is exercised.
 */
#include "Main.h"
#include "TestPlatform.h"
#include "net/Connect.h"

#include <QFileInfo>
#include <QtTest>

namespace {

const QString host = QStringLiteral("https://api.test.example");
const QString bannerBase = host + QStringLiteral("/static/image/banner/");

} // namespace

// A banner's cache name can never be the session file, not even in another
// case, which a case-insensitive file system takes for the same file.
class TestBannerCacheName : public QObject
{
    Q_OBJECT
    testing::TestPlatform t;

private slots:
    void initTestCase()
    {
        net::Connect::attach({host, "123456789", "abcdefghij0123456789", "620000000001", {}, {}},
                             t.http, t.tokenHttp);
    }
    void cleanupTestCase() { net::Connect::detach(); }

    void cacheName_data()
    {
        QTest::addColumn<QString>("name");
        // True where the URL's own name is used unchanged. "mobile20.jpg" is kept, since only a
        // match of the whole name counts, not of its beginning.
        QTest::addColumn<bool>("kept");
        QTest::newRow("session file") << "mobile20" << false;
        QTest::newRow("capital first") << "Mobile20" << false;
        QTest::newRow("all capitals") << "MOBILE20" << false;
        QTest::newRow("mixed") << "mObIlE20" << false;
        QTest::newRow("longer name") << "mobile20.jpg" << true;
        QTest::newRow("other picture") << "promo-Mei.jpg" << true;
    }

    void cacheName()
    {
        QFETCH(QString, name);
        QFETCH(bool, kept);
        Main main(t.platform);
        const QString file = QFileInfo(main.bannerCacheFile(bannerBase + name)).fileName();
        // This holds for every row, kept or replaced, and ignores case as the file system might.
        QVERIFY2(file.compare(Main::SESSION_FILE_NAME, Qt::CaseInsensitive) != 0, qPrintable(file));
        if (kept)
            QCOMPARE(file, name);
        else
            QVERIFY2(file.startsWith("banner-") && file.endsWith(".jpg"), qPrintable(file));
    }
};

QTEST_MAIN(TestBannerCacheName)
#include "tst_bannercachename.moc"
