// The mail layer against a real SMTP server on 127.0.0.1, and without one.
#include "mail/SmtpTestServer.h"
#include "platform/Mail.h"
#include "platform/ProgramTime.h"
#include "services/HighScoreMail.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using namespace mailtest;
using platform::MailSession;
using platform::MailSettings;

namespace {

class MailSessionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        saved_ = platform::CurrentMailSettings();
        settings_ = platform::DefaultMailSettings();
        settings_.recipientAddress = "scores@127.0.0.1.example";
        settings_.connectTimeoutSeconds = 5;
        settings_.transferTimeoutSeconds = 10;
        platform::ProgramTime::useVirtual(QDateTime(QDate(2024, 3, 5), QTime(14, 30, 0), Qt::UTC));
    }
    void TearDown() override {
        platform::SetMailSettings(saved_);
        platform::ProgramTime::useReal();
    }
    void pointAt(const QString& url) {
        settings_.serverUrl = url;
        platform::SetMailSettings(settings_);
    }

    MailSettings saved_;
    MailSettings settings_;
};

bool sendOne(const QString& name, const QString& address, const QString& subject,
             const QString& body, QString* error) {
    MailSession session;
    if (!session.signOn()) return false;
    session.compose();
    session.setRecipient(name, address);
    const bool ok = session.resolveName() &&
                    (session.setSubject(subject), session.setNoteText(body), session.send());
    if (!ok) *error = session.errorDescription();
    return ok;
}

} // namespace

TEST_F(MailSessionTest, MessagesArriveWholeAndNoTypedTextBecomesAHeader) {
    if (!SmtpServerAvailable()) GTEST_SKIP() << "/usr/bin/python3 cannot import aiosmtpd";
    SmtpTestServer server;
    QString why;
    ASSERT_TRUE(server.start(&why)) << why.toStdString();
    pointAt(server.url());

    QString error;
    // A line holding a lone dot would end the message early if it went out unescaped.
    ASSERT_TRUE(sendOne("Halvik", settings_.recipientAddress, "Plain subject",
                        "first\n.\n.second\r\nZoë's line\rlast", &error))
        << error.toStdString();
    // Line breaks in header values must not start headers of their own.
    ASSERT_TRUE(sendOne("Hal\r\nBcc: spy@127.0.0.1.example", settings_.recipientAddress,
                        "Scores\r\nBcc: spy@127.0.0.1.example\nX-Evil: 1", "body", &error))
        << error.toStdString();

    const auto stored = server.messages();
    ASSERT_EQ(stored.size(), 2u);
    const ParsedMail plain = ParseMail(stored[0]).header("subject") == "Plain subject"
                                 ? ParseMail(stored[0])
                                 : ParseMail(stored[1]);
    const ParsedMail forged = ParseMail(stored[0]).header("subject") == "Plain subject"
                                  ? ParseMail(stored[1])
                                  : ParseMail(stored[0]);

    EXPECT_EQ(plain.header("to"), "\"Halvik\" <scores@127.0.0.1.example>");
    EXPECT_EQ(plain.header("from"), "<parlovex@localhost>");
    EXPECT_EQ(plain.header("date"), "05 Mar 2024 14:30:00 +0000");
    EXPECT_EQ(plain.header("mime-version"), "1.0");
    EXPECT_EQ(plain.header("content-type"), "text/plain; charset=UTF-8");
    EXPECT_EQ(plain.bodyLines, QStringList({"first", ".", ".second", "Zoë's line", "last"}));

    EXPECT_FALSE(forged.headers.contains("bcc"));
    EXPECT_FALSE(forged.headers.contains("x-evil"));
    EXPECT_EQ(forged.header("subject"), "Scores Bcc: spy@127.0.0.1.example X-Evil: 1");
    EXPECT_EQ(forged.header("to"), "\"Hal Bcc: spy@127.0.0.1.example\" <scores@127.0.0.1.example>");
    EXPECT_EQ(forged.header("x-rcptto"), "scores@127.0.0.1.example");
}

TEST_F(MailSessionTest, RecipientMustBeOnePlainAddress) {
    MailSession session;
    ASSERT_TRUE(session.signOn());
    for (const QString& address :
         {QString("a@b.example, c@d.example"), QString("a@b.example>\r\nRCPT TO:<c@d.example"),
          QString("nobody"), QString()}) {
        session.compose();
        session.setRecipient("X", address);
        EXPECT_FALSE(session.resolveName()) << address.toStdString();
        EXPECT_FALSE(session.send());
    }
}

TEST_F(MailSessionTest, NoServerGivesTheClientsOwnDescription) {
    pointAt(QString("smtp://127.0.0.1:%1").arg(FreeLocalPort()));
    HighScoreMail mail = ComposeHighScoreMail("Sumbry!", "1 by A of B", false, false, "");
    QString error;
    EXPECT_FALSE(SendHighScoreMail(mail, &error));
    EXPECT_TRUE(error.startsWith("Couldn't connect to server (code 7): ")) << error.toStdString();
}

TEST(MailOneLine, LineBreaksOfEveryKindBecomeOneBlank) {
    EXPECT_EQ(platform::OneLine("a\r\nb\nc\rd\u2028e\x0b"
                                "f"),
              "a b c d e f");
    EXPECT_EQ(platform::OneLine(QString("x") + QChar(0) + "\x07y\tz"), "xy\tz");
}

// Whatever stage a server stalls at, the closing of the connection included, the player
// hears of it within the promised time and the windows keep painting meanwhile.
TEST_F(MailSessionTest, AStalledServerNeitherFreezesTheWindowsNorHoldsThemPastTheBound) {
    struct Row {
        const char* what;
        StallStage stage;
        int boundSeconds;
    };
    for (const Row& row :
         {Row{"never greets", StallStage::Greeting, 2},
          Row{"never answers the final dot", StallStage::MessageEnd, 2},
          // Too short for the library to close the connection as well: the
          // wait gives up on its own while the worker is still talking.
          Row{"never answers the final dot, in a second", StallStage::MessageEnd, 1}}) {
        SCOPED_TRACE(row.what);
        StallingServer server(row.stage);
        ASSERT_NE(server.port(), 0);
        settings_.transferTimeoutSeconds = row.boundSeconds;
        pointAt(server.url());
        int ticks = 0;
        QTimer ticker;
        QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
        ticker.start(50);
        QElapsedTimer clock;
        clock.start();
        QString error;
        EXPECT_FALSE(sendOne("A", "scores@127.0.0.1.example", "S", "B", &error));
        EXPECT_LT(clock.elapsed(), row.boundSeconds * 1000 + 500);
        EXPECT_TRUE(server.stalled());
        EXPECT_GT(ticks, 5) << "the event loop stood still while the server was silent";
        EXPECT_TRUE(error.startsWith("Timeout was reached (code 28): ")) << error.toStdString();
    }
}

TEST_F(MailSessionTest, ServerAndRecipientComeFromMailIni) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/" + kMailSettingsFileName;
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Server]\r\nsmtp://127.0.0.1:2525\r\n\r\n[Recipient]\r\nscores@example.org\r\n\r\n");
    f.close();
    pointAt("smtp://127.0.0.1:25");
    LoadMailSettings(path);
    EXPECT_EQ(platform::CurrentMailSettings().serverUrl, "smtp://127.0.0.1:2525");
    EXPECT_EQ(platform::CurrentMailSettings().recipientAddress, "scores@example.org");
    EXPECT_EQ(platform::CurrentMailSettings().senderAddress, settings_.senderAddress);
    // Only mail servers: anything else keeps the server in force.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("[Server]\r\nfile:///etc/passwd\r\n\r\n");
    f.close();
    LoadMailSettings(path);
    EXPECT_EQ(platform::CurrentMailSettings().serverUrl, "smtp://127.0.0.1:2525");
    EXPECT_EQ(ComposeHighScoreMail("Sumbry!", "x", false, false, "").recipientAddress,
              "scores@example.org");
}
