/*
 * Turns a passcode into a text that carries all that a later check needs, and checks entries
 * against such a text. digestOf() writes scheme, count, salt and digest; matches() splits them
 * again, derives from the entry with the stored salt and count, and compares. Since the count is
 * read back from the text, changing kIterations leaves stored digests valid while their own count
 * lies within the bounds.
 */
#include "settings/PasscodeDigest.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QStringList>

namespace {

const QString kScheme = QStringLiteral("pbkdf2-sha256");
constexpr int kIterations = 100000;
// Bounds on a stored count, around the one written above: a value outside
// them is not ours, and a larger one would freeze the lock for seconds at
// every entry.
constexpr int kFewestIterations = 1000;
constexpr int kMostIterations = 1000000;
constexpr int kSaltBytes = 16;
constexpr int kDigestBytes = 32;

QByteArray derive(const QString& code, const QByteArray& salt, int iterations)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, code.toUtf8(), salt, iterations,
                                              kDigestBytes);
}

// Equal contents in a time that does not depend on where they differ.
bool sameBytes(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    // Differing bits pile up here and no later byte clears them: '1' against '3' leaves 0x02, and
    // the loop still runs to the end.
    unsigned char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a.at(i) ^ b.at(i));
    return difference == 0;
}

QByteArray fromBase64(const QString& text)
{
    // Without this option Qt skips characters outside the alphabet; with it decoding fails, and
    // the empty result is turned down by the checks in matches().
    const auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    return decoded ? *decoded : QByteArray();
}

} // namespace

namespace PasscodeDigest {

QString digestOf(const QString& code)
{
    QByteArray salt(kSaltBytes, Qt::Uninitialized);
    QRandomGenerator::system()->generate(salt.begin(), salt.end());
    return QStringList{kScheme, QString::number(kIterations), QString::fromLatin1(salt.toBase64()),
                       QString::fromLatin1(derive(code, salt, kIterations).toBase64())}
        .join(QLatin1Char('$'));
}

bool matches(const QString& stored, const QString& entry)
{
    if (isPlainCode(stored))
        return sameBytes(stored.toLatin1(), entry.toUtf8());
    const QStringList parts = stored.split(QLatin1Char('$'));
    if (parts.size() != 4 || parts.at(0) != kScheme)
        return false;
    bool isNumber = false;
    const int iterations = parts.at(1).toInt(&isNumber);
    const QByteArray salt = fromBase64(parts.at(2));
    const QByteArray digest = fromBase64(parts.at(3));
    // Checked before derive() runs, because its time grows with the count.
    if (!isNumber || iterations < kFewestIterations || iterations > kMostIterations || salt.isEmpty()
        || digest.size() != kDigestBytes)
        return false;
    return sameBytes(derive(entry, salt, iterations), digest);
}

bool isPlainCode(const QString& stored)
{
    if (stored.size() != 4)
        return false;
    // A plain range test, as QChar::isDigit() would also take digits of other scripts, which
    // toLatin1() in matches() cannot keep.
    for (QChar c : stored) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

} // namespace PasscodeDigest
