/*
 * Sends sample mails through DesktopMailComposer and checks where they end up: with a mail
 * program, in a saved .eml file, or nowhere, with a failure told. The launcher passed to a
 * composer is a recorder, so no mail program runs, and its answer decides whether the composer
 * takes the hand-off as done or falls back to saving. Saved files are checked from two sides,
 * against the text emlText() builds and against what Python's email module reads back. The clock
 * is fixed at kNow, which makes file names and Date headers predictable. Launches and alerts pile
 * up within a test, so tests that send more than once clear the list and dismiss the alert between
 * sends.
 */
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <cerrno>
#include <cstring>

#include "FileSizeLimit.h"
#include "KitTest.h"
#include "kit/AlertView.h"
#include "kit/DesktopMailComposer.h"


namespace {

// Built in local time: the "+0100" expected of the Date headers below holds where the process runs
// in a zone that is one hour ahead of UTC in December.
const QDateTime kNow(QDate(2026, 12, 13), QTime(9, 15));

MailMessage exportMail()
{
    // One sample serves most of the tests, so its details matter to them: an HTML body with a line
    // break, a text with a non-ASCII letter, a type that is no full MIME type ("qif"), and two
    // attachments under the same file name. The tests rely on there being exactly three
    // attachments.
    MailMessage mail;
    mail.subject = QStringLiteral("Transaction Data: Dec 7, 2026 - Dec 13, 2026");
    mail.body = "<Html>The attachment<br> is here.</Html>";
    mail.bodyIsHTML = true;
    mail.attachments.append({QByteArray("\"Date/Time\",\"Note\"\n\"a\",\"caf\xc3\xa9\""), QStringLiteral("text/csv"),
                             QStringLiteral("Zentrova_data_20261213.csv")});
    mail.attachments.append({QByteArray("!Type:Bank "), QStringLiteral("qif"), QStringLiteral("Checking_20261213.qif")});
    // Ends in CR LF and "^" without a final line end, so a writer that normalised line ends or
    // added one would fail the byte comparisons.
    mail.attachments.append({QByteArray("!Type:Bank \r\n^"), QStringLiteral("qif"), QStringLiteral("Checking_20261213.qif")});
    return mail;
}

// An HTML text of at least `size` bytes, its rows numbered and not all ASCII.
QByteArray longHtml(qsizetype size)
{
    QByteArray html = "<html><body><table>";
    // The size is tested before a row is added, so the last row may overshoot and the closing tags
    // come on top: the result is at least `size` bytes, seldom exactly that. Rows mix characters
    // of one, two and three bytes, so a cut at a fixed byte count can fall inside a character, and
    // the row numbers make a lost or repeated stretch show up.
    for (int row = 0; html.size() < size; ++row)
        html += "<tr><td>" + QByteArray::number(row) + " Caf\xc3\xa9 \xe2\x82\xac \xe6\x97\xa5\xe6\x9c\xac</td></tr>";
    return html + "</table></body></html>";
}

// A body kept in a file, as a whole ledger's export keeps it.
std::shared_ptr<QFile> bodyInFile(const QByteArray& bytes)
{
    // The temporary file is removed from disk when its last holder lets go of the pointer, so the
    // message that carries it also keeps it alive.
    auto file = std::make_shared<QTemporaryFile>();
    // EXPECT and not ASSERT: googletest's ASSERT macros return without a value, which a function
    // with a result cannot do.
    EXPECT_TRUE(file->open());
    EXPECT_EQ(file->write(bytes), bytes.size());
    // Closing flushes the buffered bytes, so whoever opens the file next finds the whole body.
    file->close();
    return file;
}

// Base64 in lines of 76 characters, each ended by CR LF.
QByteArray base64Lines(const QByteArray& data)
{
    // Encoded in one go as the reference for text that the composer encodes in pieces. For
    // example, 100 bytes give 136 characters, hence one line of 76 and one of 60; empty data gives
    // no line at all.
    const QByteArray encoded = data.toBase64();
    QByteArray lines;
    for (qsizetype at = 0; at < encoded.size(); at += 76)
        lines += encoded.mid(at, 76) + "\r\n";
    return lines;
}

// What Python's email module reads in an .eml file.
QJsonObject readWithPython(const QString& path)
{
    // Bytes are passed on as Latin-1, where each byte value is one character, so they survive the
    // trip through JSON and toLatin1() restores them exactly. "body" is the text decoded by its
    // charset, "bodyData" the raw bytes behind it. An HTML body is preferred to a plain one.
    const char* script = R"(
import email, json, sys
from email import policy
with open(sys.argv[1], 'rb') as f:
    m = email.message_from_binary_file(f, policy=policy.default)
body = m.get_body(preferencelist=('html', 'plain'))
print(json.dumps({
    'subject': str(m['subject']),
    'date': str(m['date']),
    'defects': len(m.defects),
    'bodyType': body.get_content_type(),
    'body': body.get_content(),
    'bodyData': body.get_payload(decode=True).decode('latin-1'),
    'attachments': [{'name': a.get_filename(), 'type': a.get_content_type(),
                     'data': a.get_payload(decode=True).decode('latin-1')} for a in m.iter_attachments()],
}))
)";
    QProcess python;
    // With -c, Python puts the arguments after the script into sys.argv from index 1, so the path
    // arrives as sys.argv[1].
    python.start(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromLatin1(script), path});
    // Until Python has read it, however long a busy machine takes to start it.
    EXPECT_TRUE(python.waitForFinished(-1)) << python.errorString().toStdString();
    // A script that fails writes its traceback to standard error, which is shown here; the object
    // returned is then empty and the callers' comparisons fail as well.
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

// Fixture for tests that send: a temporary folder to save in, removed with the fixture, and a
// record of the launches asked for.
class MailComposerTest : public KitTest
{
protected:
    QString folder() const { return m_dir.path(); }

    struct Launch
    {
        QString program;
        QStringList arguments;
    };
    DesktopMailComposer::Launcher recordLaunch(bool starts)
    {
        return [this, starts](const QString& program, const QStringList& arguments) {
            launches.append({program, arguments});
            return starts;
        };
    }
    // Gives a null string when no alert is open, so a check on the wording fails instead of
    // crashing.
    static QString alertMessage() { return AlertView::topAlert() ? AlertView::topAlert()->message() : QString(); }

    QList<Launch> launches;

private:
    QTemporaryDir m_dir;
};

} // namespace

// Characters are dropped and not replaced, so "../../etc/passwd_1.qif" closes up to
// "....etcpasswd_1.qif". Dots, colons, spaces and non-ASCII letters stay; the direction override
// U+202E goes along with the control characters. A name with nothing usable left, be it empty, "/"
// or "..", becomes "attachment".
TEST(MailComposerNames, AttachmentNamesLoseSeparatorsAndControlCharacters)
{
    const struct
    {
        QString name;
        QString safe;
    } cases[] = {
        {QStringLiteral("Checking_20261213.qif"), QStringLiteral("Checking_20261213.qif")},
        {QStringLiteral("../../etc/passwd_1.qif"), QStringLiteral("....etcpasswd_1.qif")},
        {QStringLiteral("C:\\Savings.qif"), QStringLiteral("C:Savings.qif")},
        {QStringLiteral("Line\nbreak\t\x01.qif"), QStringLiteral("Linebreak.qif")},
        {QStringLiteral("evil\u202Egpj.exe"), QStringLiteral("evilgpj.exe")},
        {QStringLiteral("Épargne € 2026.qif"), QStringLiteral("Épargne € 2026.qif")},
        {QStringLiteral("/"), QStringLiteral("attachment")},
        {QStringLiteral(".."), QStringLiteral("attachment")},
        {QString(), QStringLiteral("attachment")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MailComposer::safeAttachmentName(c.name), c.safe) << c.name.toStdString();
}

TEST_F(MailComposerTest, HandsTheMailToXdgEmailAsAnArgumentList)
{
    // The recorder answers true, so the composer takes the mail program as started and reports
    // Sent without saving anything.
    DesktopMailComposer composer(folder(), [] { return kNow; }, QStringLiteral("/usr/bin/xdg-email"), recordLaunch(true));
    MailMessage mail = exportMail();
    // A separator and a line break in the name show that the cleaned name is used for the file on
    // disk, while the message itself keeps the name it was given.
    mail.attachments[1].fileName = QStringLiteral("../Check\ning_20261213.qif");
    mail.toRecipients = {QStringLiteral("me@example.org"), QStringLiteral("--attach=/etc/shadow")};

    ASSERT_TRUE(composer.canSendMail());
    EXPECT_EQ(composer.send(mail).result, MailComposeResult::Sent);

    ASSERT_EQ(launches.size(), 1);
    EXPECT_EQ(launches[0].program, QStringLiteral("/usr/bin/xdg-email"));
    const QStringList& args = launches[0].arguments;
    // Five arguments for the encoding, subject and body, two for each of the three attachments,
    // and one recipient: 5 + 6 + 1 = 12. The second recipient begins with "--" and must be left
    // out, or the count would be 13.
    ASSERT_EQ(args.size(), 12);
    EXPECT_EQ(args.mid(0, 4), (QStringList{"--utf8", "--subject", mail.subject, "--body"}));
    // xdg-email takes a plain-text body.
    EXPECT_TRUE(args[4].startsWith(QStringLiteral("The attachment\n"))) << args[4].toStdString();
    EXPECT_TRUE(args[4].endsWith(QStringLiteral("is here.")));
    EXPECT_EQ(args.last(), QStringLiteral("me@example.org")); // no option smuggled in as a recipient
    // Each file where the arguments say, whole, under its safe name; the two
    // of the same name both there.
    QStringList names;
    // Attachment i has its option at 5 + 2i and its path at 6 + 2i: the pairs are 5 and 6, 7 and
    // 8, 9 and 10, which leaves 11 for the recipient.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(args[5 + 2 * i], QStringLiteral("--attach"));
        QFile file(args[6 + 2 * i]);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << args[6 + 2 * i].toStdString();
        EXPECT_EQ(file.readAll(), mail.attachments[i].data);
        names.append(QFileInfo(file).fileName());
    }
    EXPECT_EQ(names, (QStringList{"Zentrova_data_20261213.csv", "..Checking_20261213.qif", "Checking_20261213.qif"}));
    // The folder names this program, so that a later launch knows whether its run is over.
    EXPECT_TRUE(QFileInfo(args[6]).absoluteDir().absolutePath().contains(
        QStringLiteral("/") + DesktopMailComposer::handOffFolderPrefix(QCoreApplication::applicationPid())))
        << args[6].toStdString();
    // A mail handed over is not saved as well: the save folder stays empty and no alert opens.
    EXPECT_TRUE(QDir(folder()).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(AlertView::topAlert(), nullptr);
    // The attachment lies one level down in the hand-off folder, so ".." from its directory is the
    // folder itself. It has to go, since a later test expects no folder with this process's prefix
    // in the temporary directory.
    QDir(QFileInfo(args[6]).absolutePath() + QStringLiteral("/..")).removeRecursively();
}

// The files handed to the mail program stay while their run lasts (the mail
// program may read them only when the message is sent); a launch removes
// those of every run that has ended, and nothing else.
TEST_F(MailComposerTest, HandOffFoldersOfEndedRunsAreRemovedAndOthersStay)
{
    // A directory of the test's own, so that the count and the listing below don't depend on what
    // other runs left in the system's.
    QTemporaryDir temp;
    // No process has a number above the kernel's largest (4194304); process 1 always runs.
    const qint64 ended = 4194305;
    // Lays out a folder as a hand-off does, with the file one level down, so the removal has to
    // cope with folders that are not empty. Returns the bare name for comparing with the listing.
    const auto handOff = [&](const QString& name) {
        const QString folder = QDir(temp.path()).filePath(name);
        EXPECT_TRUE(QDir().mkpath(folder + QStringLiteral("/1")));
        QFile attachment(folder + QStringLiteral("/1/ZentrovaReport_Bill.pdf"));
        EXPECT_TRUE(attachment.open(QIODevice::WriteOnly));
        return name;
    };
    handOff(DesktopMailComposer::handOffFolderPrefix(ended) + QStringLiteral("aB3dE9")); // goes
    handOff(QStringLiteral("zentrova-mail-Xy12Ab")); // goes: made before folders named their program
    const QString ofThisRun =
        handOff(DesktopMailComposer::handOffFolderPrefix(QCoreApplication::applicationPid()) + QStringLiteral("Qr5tU7"));
    const QString ofRunningProgram = handOff(DesktopMailComposer::handOffFolderPrefix(1) + QStringLiteral("Zz9yY8"));
    // Shares the beginning "zentrova-mail" but has no hyphen after it, so a match on too short a
    // prefix would wrongly take it.
    const QString someoneElses = handOff(QStringLiteral("zentrova-mailbox"));
    // Bears the prefix of an ended run but is a plain file; the cleaning takes folders and must
    // leave it.
    QFile file(QDir(temp.path()).filePath(DesktopMailComposer::handOffFolderPrefix(ended) + QStringLiteral("file")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    // The two folders marked as going above make the 2: one of an ended process, one without a
    // process number.
    EXPECT_EQ(DesktopMailComposer::removeHandOffsOfEndedRuns(temp.path()), 2);
    QStringList left = QDir(temp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    QStringList kept{QFileInfo(file).fileName(), ofRunningProgram, ofThisRun, someoneElses};
    // Both lists are sorted the same way, so the order in which the directory is listed doesn't
    // matter.
    left.sort();
    kept.sort();
    EXPECT_EQ(left, kept);
}

TEST_F(MailComposerTest, WithoutAMailProgramSavesAnEmlFileThatPythonReadsWhole)
{
    // Two ways to the same saved file: without a program the launcher isn't called at all, with
    // one it is called once, answers false, and the composer saves instead.
    for (bool programFails : {false, true}) {
        SCOPED_TRACE(programFails ? "xdg-email fails to start" : "no xdg-email");
        // A new folder for each round, or the second round would find the file name taken and get
        // a number added.
        QTemporaryDir saveIn;
        DesktopMailComposer composer(saveIn.path(), [] { return kNow; },
                                     programFails ? QStringLiteral("/usr/bin/xdg-email") : QString(), recordLaunch(false));
        MailMessage mail = exportMail();
        // Accented letters force the subject header to be encoded; Python must decode it to the
        // same text.
        mail.subject += QStringLiteral(" \u00e9t\u00e9");

        const MailComposeOutcome outcome = composer.send(mail);

        ASSERT_EQ(outcome.result, MailComposeResult::Saved);
        // The name carries the time of kNow to the second, with dots where a clock has colons.
        const QString path = QDir(saveIn.path()).filePath(QStringLiteral("Zentrova Mail 2026-12-13 09.15.00.eml"));
        EXPECT_EQ(outcome.detail, path);
        EXPECT_TRUE(alertMessage().contains(path)) << alertMessage().toStdString();
        EXPECT_EQ(launches.size(), programFails ? 1 : 0);
        launches.clear();
        // Dismissed so that the next send's alert is the top one.
        AlertView::topAlert()->dismiss();

        const QJsonObject read = readWithPython(path);
        EXPECT_EQ(read["defects"].toInt(), 0);
        EXPECT_EQ(read["subject"].toString(), mail.subject);
        EXPECT_EQ(read["date"].toString(), QStringLiteral("Sun, 13 Dec 2026 09:15:00 +0100"));
        EXPECT_EQ(read["bodyType"].toString(), QStringLiteral("text/html"));
        // White space at either end is ignored here; the next test compares the body byte for
        // byte.
        EXPECT_EQ(read["body"].toString().trimmed().toUtf8(), exportMail().body);
        const QJsonArray attachments = read["attachments"].toArray();
        ASSERT_EQ(attachments.size(), 3);
        for (int i = 0; i < 3; ++i) {
            const QJsonObject a = attachments[i].toObject();
            EXPECT_EQ(a["name"].toString(), exportMail().attachments[i].fileName);
            EXPECT_EQ(a["data"].toString().toLatin1(), exportMail().attachments[i].data);
        }
        EXPECT_EQ(attachments[0].toObject()["type"].toString(), QStringLiteral("text/csv"));
        // "qif" names no subtype: such a type goes as plain bytes.
        EXPECT_EQ(attachments[1].toObject()["type"].toString(), QStringLiteral("application/octet-stream"));

        // A second mail in the same second does not replace the first.
        EXPECT_EQ(composer.send(mail).detail,
                  QDir(saveIn.path()).filePath(QStringLiteral("Zentrova Mail 2026-12-13 09.15.00 (2).eml")));
        AlertView::topAlert()->dismiss();
    }
}

// A body of megabytes is read from its file a piece at a time: the pieces
// join into whole lines of 76, and the text decodes to exactly the body.
TEST_F(MailComposerTest, ABodyKeptInAFileIsSavedAsEmlByteForByte)
{
    QTemporaryDir saveIn;
    DesktopMailComposer composer(saveIn.path(), [] { return kNow; }, QString());
    // At least 3,146,729 bytes, a size that is no round number of megabytes, so the last piece is
    // a short one.
    const QByteArray html = longHtml(3 * 1024 * 1024 + 1001);
    MailMessage mail = exportMail();
    // The file is now the body's sole source; nothing can come from the inline text by mistake.
    mail.body.clear();
    mail.bodyFile = bodyInFile(html);
    mail.attachments[0].data = longHtml(1024 * 1024 + 7); // an attachment of more than one piece too

    const MailComposeOutcome outcome = composer.send(mail);

    ASSERT_EQ(outcome.result, MailComposeResult::Saved) << outcome.detail.toStdString();
    AlertView::topAlert()->dismiss();
    QFile file(outcome.detail);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray eml = file.readAll();
    // The file written piece by piece must equal the text built in memory, given the same message
    // and the same time.
    EXPECT_EQ(eml, DesktopMailComposer::emlText(mail, kNow));
    // The body's lines must run without a gap from the blank line after the headers to the
    // boundary. A piece encoded on its own would leave padding or a short line at the joint and
    // break the match.
    EXPECT_TRUE(eml.contains("base64\r\n\r\n" + base64Lines(html) + "--=_Zentrova_part\r\n"));
    EXPECT_TRUE(eml.contains("base64\r\n\r\n" + base64Lines(mail.attachments[0].data) + "--=_Zentrova_part\r\n"));
    qsizetype longestLine = 0;
    // Splitting at LF leaves the CR on each line, which is why the limit below is one more than
    // 76.
    for (const QByteArray& line : eml.split('\n'))
        longestLine = qMax(longestLine, line.size());
    EXPECT_LE(longestLine, 76 + 1); // and the CR

    const QJsonObject read = readWithPython(outcome.detail);
    EXPECT_EQ(read["defects"].toInt(), 0);
    EXPECT_EQ(read["bodyType"].toString(), QStringLiteral("text/html"));
    // Compares the decoded bytes and not the text, as decoding by charset could alter line ends.
    EXPECT_EQ(read["bodyData"].toString().toLatin1(), html);
    const QJsonArray attachments = read["attachments"].toArray();
    ASSERT_EQ(attachments.size(), 3);
    EXPECT_EQ(attachments[0].toObject()["data"].toString().toLatin1(), mail.attachments[0].data);
}

// The system refuses a command-line argument of 128 KiB or more, and xdg-email
// takes the body as one: such a body is saved at once, and so is any body
// kept in a file, without being converted to plain text first.
TEST_F(MailComposerTest, ABodyTooLongForAnArgumentIsSavedWithoutAskingTheMailProgram)
{
    // 131,071 bytes, the longest body that may still go as an argument.
    constexpr qsizetype kLongest = 128 * 1024 - 1;
    // `offered` tells whether the launcher must be called. The limit counts UTF-8 bytes, not
    // characters: 65,536 letters of two bytes make 131,072, one too many. HTML counts by its text:
    // 20,000 times "<b>a</b>" is 160,000 bytes of markup but 20,000 letters, and is offered. A
    // body in a file is saved even when it has 18 bytes.
    const struct
    {
        const char* name;
        QByteArray body;
        bool isHTML;
        bool inFile;
        bool offered;
    } cases[] = {
        {"plain text of the longest argument", QByteArray(kLongest, 'a'), false, false, true},
        {"plain text a byte longer", QString(65536, QChar(0xe9)).toUtf8(), false, false, false},
        {"HTML whose text is short", QByteArray("<b>a</b>").repeated(20000), true, false, true},
        {"HTML whose text is long", "<html><body>" + QByteArray(kLongest + 1, 'a') + "</body></html>", true, false,
         false},
        {"a short body kept in a file", "<Html>Hello</Html>", true, true, false},
    };
    for (const auto& x : cases) {
        SCOPED_TRACE(x.name);
        QTemporaryDir saveIn;
        DesktopMailComposer composer(saveIn.path(), [] { return kNow; }, QStringLiteral("/usr/bin/xdg-email"),
                                     recordLaunch(true));
        MailMessage mail = exportMail();
        mail.bodyIsHTML = x.isHTML;
        // Exactly one of the inline body and the body file is filled.
        mail.body = x.inFile ? QByteArray() : x.body;
        if (x.inFile)
            mail.bodyFile = bodyInFile(x.body);

        const MailComposeOutcome outcome = composer.send(mail);

        ASSERT_EQ(launches.size(), x.offered ? 1 : 0);
        if (x.offered) {
            EXPECT_EQ(outcome.result, MailComposeResult::Sent);
            EXPECT_EQ(launches[0].arguments[3], QStringLiteral("--body"));
            EXPECT_LE(launches[0].arguments[4].toUtf8().size(), kLongest);
            // Cleared away at once, because the cases that follow check that this process has no
            // hand-off folder in the temporary directory.
            QDir(QFileInfo(launches[0].arguments[6]).absolutePath() + QStringLiteral("/..")).removeRecursively();
            // The list belongs to the fixture, so it would otherwise carry this launch into the
            // next case's count.
            launches.clear();
            continue;
        }
        ASSERT_EQ(outcome.result, MailComposeResult::Saved);
        // The mail program is there: the alert says why it was not used.
        EXPECT_TRUE(alertMessage().startsWith(
            QStringLiteral("The message is too long to hand to the mail program, so the message was saved as\n")))
            << alertMessage().toStdString();
        AlertView::topAlert()->dismiss();
        // The body must be saved as it was given, HTML with its tags, not as the plain text a mail
        // program would have got.
        EXPECT_EQ(readWithPython(outcome.detail)["bodyData"].toString().toLatin1(), x.body);
        // Nothing was put out for a mail program either.
        EXPECT_TRUE(QDir::temp()
                        .entryList({DesktopMailComposer::handOffFolderPrefix(QCoreApplication::applicationPid())
                                    + QLatin1Char('*')},
                                   QDir::Dirs)
                        .isEmpty());
    }
}

TEST(MailComposerEml, ALineBreakInTheSubjectStartsNoHeaderOfItsOwn)
{
    // Written as they stand, the breaks would end the Subject line and turn the rest into Bcc and
    // X-Other headers. The subject has to go out as a Base64 encoded word, which keeps the breaks
    // inside the encoded text.
    MailMessage mail;
    mail.subject = QStringLiteral("Data\r\nBcc: someone@example.org\nX-Other: 1");
    const QByteArray eml = DesktopMailComposer::emlText(mail, kNow);
    EXPECT_FALSE(eml.contains("\nBcc:"));
    EXPECT_FALSE(eml.contains("\nX-Other:"));
    EXPECT_TRUE(eml.startsWith("Date: Sun, 13 Dec 2026 09:15:00 +0100\r\nSubject: =?UTF-8?B?"));
}

TEST_F(MailComposerTest, AMailThatCannotBeSavedEitherIsReportedAsFailed)
{
    // A plain file stands where the save path needs a folder, so no folder can be made beneath it
    // and saving fails whatever rights the test runs with.
    QFile blocker(QDir(folder()).filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    DesktopMailComposer composer(blocker.fileName() + QStringLiteral("/mail"), [] { return kNow; }, QString());

    EXPECT_EQ(composer.send(exportMail()).result, MailComposeResult::Failed);
    EXPECT_TRUE(alertMessage().startsWith(QStringLiteral("The message could not be handed to a mail program or saved")));
    AlertView::topAlert()->dismiss();
    // With neither a folder nor a program there is no way to send, and the composer says so
    // beforehand.
    EXPECT_FALSE(DesktopMailComposer(QString(), [] { return kNow; }, QString()).canSendMail());

    // The disk fills up while the message is written, in its body or in its
    // last line: no cut file is left, and the reason is told.
    MailMessage mail = exportMail();
    mail.bodyFile = bodyInFile(longHtml(200 * 1024));
    // Measured before the limit is in force; the composer uses the same clock, so its file would
    // have exactly this size.
    const qsizetype whole = DesktopMailComposer::emlText(mail, kNow).size();
    // 64 KiB stops the writing inside the body, which alone has more than 200 KiB; five bytes
    // short of the whole stops it at the very end, where an error can come up as late as the final
    // flush.
    for (rlim_t limit : {rlim_t(64 * 1024), rlim_t(whole - 5)}) {
        SCOPED_TRACE(limit);
        QTemporaryDir saveIn;
        DesktopMailComposer fillsUp(saveIn.path(), [] { return kNow; }, QString());
        // Declared outside the block so that the result outlives the limit object, which ends
        // before the checks run.
        MailComposeOutcome outcome;
        {
            FileSizeLimit full(limit);
            outcome = fillsUp.send(mail);
        }
        EXPECT_EQ(outcome.result, MailComposeResult::Failed);
        // EFBIG is the system's error for a write past the file size limit; its text must reach
        // the caller unchanged.
        EXPECT_EQ(outcome.detail, QString::fromLocal8Bit(std::strerror(EFBIG)));
        EXPECT_TRUE(alertMessage().startsWith(QStringLiteral("The message could not be handed to a mail program")))
            << alertMessage().toStdString();
        AlertView::topAlert()->dismiss();
        // Hidden files are listed too, so a partial file under a temporary name would also be
        // noticed.
        EXPECT_TRUE(QDir(saveIn.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }
}
