#pragma once

#include <QString>

// The form in which the passcode is kept in the settings row: never the
// digits themselves but a salted PBKDF2-HMAC-SHA256 digest of them, written
// as "pbkdf2-sha256$<iterations>$<salt>$<digest>" (salt and digest in
// base64), so that the store (or a backup of it) does not give the code away.
//
// A stored value of exactly four digits was written by an older version and
// is still accepted as it stands; its owner replaces it by its digest once it
// has matched. Any other value that is not a well-formed digest matches
// nothing. Neither the code nor the stored value is ever logged.
namespace PasscodeDigest {

// A fresh digest of `code`, with a new random salt.
QString digestOf(const QString& code);
// Whether `entry` is the code kept as `stored`, compared in constant time.
bool matches(const QString& stored, const QString& entry);
// A plain four-digit value from an older version.
bool isPlainCode(const QString& stored);

} // namespace PasscodeDigest
