/*
 * Checks how a passcode is kept and compared, first on bare strings and then through the form and
 * the database. The digest tests need no fixture: a stored value and an entry go in, a yes or no
 * comes out. The form tests run on the screen session, whose settings row lives in screens.sqlite,
 * so they can read the same file through a second context or hold its write lock to make a save
 * fail.
 */
#include <gtest/gtest.h>

#include "RefusedWrites.h"
#include "screens/ScreenSessionFixture.h"
#include "settings/PasscodeDigest.h"
#include "settings/PasscodeForm.h"
#include "store/UnitOfWork.h"

TEST(PasscodeDigestTest, AStoredDigestHidesTheCodeAndMatchesOnlyIt)
{
    const QString stored = PasscodeDigest::digestOf(QStringLiteral("2468"));
    EXPECT_FALSE(stored.contains(QStringLiteral("2468")));
    EXPECT_FALSE(PasscodeDigest::isPlainCode(stored));
    EXPECT_TRUE(stored.startsWith(QStringLiteral("pbkdf2-sha256$")));
    EXPECT_TRUE(PasscodeDigest::matches(stored, QStringLiteral("2468")));
    // One digit off, the digits reversed, nothing, one digit too many and one too few: comparing
    // only a prefix would let "24680" or "246" through.
    for (const char* other : {"2469", "8642", "", "24680", "246"})
        EXPECT_FALSE(PasscodeDigest::matches(stored, QString::fromLatin1(other))) << other;
    // Two digests of one code differ as text, so a stored value can be checked only with matches,
    // not by making a digest again and comparing.
    EXPECT_NE(PasscodeDigest::digestOf(QStringLiteral("2468")), stored) << "every digest has its own salt";
}

TEST(PasscodeDigestTest, APlainFourDigitValueFromAnOlderVersionMatchesItself)
{
    // The leading zero counts: a code is four characters of text, and read as a number 0123 would
    // have only three digits.
    EXPECT_TRUE(PasscodeDigest::matches(QStringLiteral("0123"), QStringLiteral("0123")));
    EXPECT_FALSE(PasscodeDigest::matches(QStringLiteral("0123"), QStringLiteral("0124")));
    EXPECT_TRUE(PasscodeDigest::isPlainCode(QStringLiteral("0123")));
}

TEST(PasscodeDigestTest, AMalformedStoredValueMatchesNothing)
{
    const QString good = PasscodeDigest::digestOf(QStringLiteral("1234"));
    // A good value has four parts: 0 the scheme, 1 the iteration count, 2 the salt, 3 the digest.
    // Most cases below spoil one part and keep the others right, so each refusal has one cause.
    const QStringList parts = good.split(QLatin1Char('$'));
    const QStringList malformed = {
        QString(),
        QStringLiteral("123"),
        QStringLiteral("12345"),
        QStringLiteral("12a4"),
        QString::fromUtf8("١٢٣٤"), // digits of another script
        QStringLiteral("pbkdf2-sha256$$$"),
        QStringLiteral("md5$100000$") + parts.at(2) + QLatin1Char('$') + parts.at(3),
        parts.mid(0, 3).join(QLatin1Char('$')),
        good + QStringLiteral("$extra"),
        QStringLiteral("pbkdf2-sha256$x$") + parts.at(2) + QLatin1Char('$') + parts.at(3),
        QStringLiteral("pbkdf2-sha256$0$") + parts.at(2) + QLatin1Char('$') + parts.at(3),
        // A count that would hold the lock for hours.
        QStringLiteral("pbkdf2-sha256$2000000000$") + parts.at(2) + QLatin1Char('$') + parts.at(3),
        QStringLiteral("pbkdf2-sha256$100000$!!!$") + parts.at(3),
        parts.mid(0, 3).join(QLatin1Char('$')) + QStringLiteral("$AAAA"),
    };
    for (const QString& stored : malformed) {
        // "1234" is the code the good parts were made from, so a check that skips a spoilt part
        // would show here. The other entries equal a stored value above letter for letter, so
        // equal text alone must not match unless it is four digits.
        for (const char* entry : {"1234", "", "123", "12345"})
            EXPECT_FALSE(PasscodeDigest::matches(stored, QString::fromLatin1(entry))) << stored.toStdString();
    }
}

TEST(PasscodeDigestTest, OnlyIterationCountsFromAThousandToAMillionAreAccepted)
{
    // Right digests of "1234" with the salt 0, 1, ..., 15, made by another
    // PBKDF2 implementation: a stored value doctored to a count beyond the
    // bound is malformed, and refusing it costs no derivation at all.
    const struct
    {
        const char* stored;
        bool accepted;
    } cases[] = {
        {"pbkdf2-sha256$999$AAECAwQFBgcICQoLDA0ODw==$pffRw0baflKnHBZHLReJ+4Wr7A0lTaKuYES4iuwk3eA=", false},
        {"pbkdf2-sha256$1000$AAECAwQFBgcICQoLDA0ODw==$IkDqKiJ1SjxGEDVu+OTXrPJa8qw9LRGGbel6i3gSxSw=", true},
        {"pbkdf2-sha256$1000001$AAECAwQFBgcICQoLDA0ODw==$UtXNTDncmmI9qcxk7o3PSKZTeHlTDsf7RPy/IPBqsu8=", false},
        {"pbkdf2-sha256$5000000$AAECAwQFBgcICQoLDA0ODw==$+jQOc5NhCKpUDrukiFIZwfu1+W6K0aNtZGjlomLCEoo=", false},
    };
    // Each digest is right for "1234", so only the count can decide: 999 and 1000 lie on the two
    // sides of the lower bound, and 1000001 is one past the upper.
    for (const auto& c : cases)
        EXPECT_EQ(PasscodeDigest::matches(QString::fromLatin1(c.stored), QStringLiteral("1234")), c.accepted) << c.stored;
}

using PasscodeFormTest = ScreenSessionTest;

TEST_F(PasscodeFormTest, APlainCodeIsReplacedByItsDigestAtTheRightEntryAndStillMatchesAfterReopening)
{
    {
        // Set on the row itself and not through the form, so that the plain text is what gets
        // stored.
        UnitOfWork work(context);
        session.settings->setPasscode(QStringLiteral("1357"));
        ASSERT_TRUE(work.save());
    }
    PasscodeForm form(session);
    EXPECT_FALSE(form.checkEntry(QStringLiteral("1358")));
    EXPECT_EQ(session.settings->passcode(), "1357") << "a wrong entry changes nothing";

    EXPECT_TRUE(form.checkEntry(QStringLiteral("1357")));
    const QString stored = session.settings->passcode();
    EXPECT_FALSE(PasscodeDigest::isPlainCode(stored));
    EXPECT_FALSE(stored.contains(QStringLiteral("1357")));

    // A second context reads the file, so it shows what was really saved and not what the first
    // one holds in memory.
    Context reopened(ZentrovaModel::shared());
    ASSERT_TRUE(reopened.open(documentsFile(QStringLiteral("screens.sqlite"))));
    const QList<Setting*> rows = reopened.fetch<Setting>();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first()->passcode(), stored) << "saved at once";
    Session reopenedSession;
    reopenedSession.context = &reopened;
    reopenedSession.settings = rows.first();
    EXPECT_TRUE(PasscodeForm(reopenedSession).checkEntry(QStringLiteral("1357")));
    // A digest made anew at this entry would have another salt and so another text.
    EXPECT_EQ(rows.first()->passcode(), stored) << "a digest is kept as it is";
}

TEST_F(PasscodeFormTest, AFailedSaveKeepsTheOldCodeAndIsReported)
{
    PasscodeForm form(session);
    ASSERT_TRUE(form.savePasscode(QStringLiteral("1111")));
    const QString old = session.settings->passcode();
    {
        // The lock lasts only for this block, so the turnOff after it can save.
        WriteLockHeldElsewhere busy(documentsFile(QStringLiteral("screens.sqlite")));
        EXPECT_FALSE(form.savePasscode(QStringLiteral("2222")));
        EXPECT_FALSE(form.turnOff());
    }
    EXPECT_EQ(notices.failedSaves, 2);
    // The row in memory must hold the old text too, or the screens would go by a code that the
    // file never got.
    EXPECT_EQ(session.settings->passcode(), old);
    EXPECT_TRUE(form.checkEntry(QStringLiteral("1111")));

    EXPECT_TRUE(form.turnOff());
    EXPECT_FALSE(form.hasPasscode());
}
