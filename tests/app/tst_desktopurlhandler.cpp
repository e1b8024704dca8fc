// Only web and mail addresses reach the desktop's handlers.
#include "desktopurlhandler.h"

#include <QTest>

// Runs a table of address strings through DesktopUrlHandler::canLaunch, which only answers whether
// an address would be accepted; no launch is requested. A fresh handler per row keeps the answers
// independent.
class TestDesktopUrlHandler : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void canLaunch_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("https") << "https://example.org/page?x=1" << true;
        QTest::newRow("http") << "http://example.org" << true;
        QTest::newRow("mail") << "mailto:me@example.org?subject=Top Work" << true;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("local path") << "/usr/bin/xterm" << false;
        QTest::newRow("script") << "javascript:alert(1)" << false;
        // An accepted scheme is not enough: a web address needs a host, and a mail address needs
        // something after the colon.
        QTest::newRow("no host") << "https://" << false;
        QTest::newRow("empty mail") << "mailto:" << false;
        QTest::newRow("empty") << "" << false;
    }
    void canLaunch() {
        QFETCH(QString, url);
        QFETCH(bool, accepted);
        QCOMPARE(DesktopUrlHandler().canLaunch(url), accepted);
    }
};

QTEST_GUILESS_MAIN(TestDesktopUrlHandler)
#include "tst_desktopurlhandler.moc"
