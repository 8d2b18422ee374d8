#pragma once
// The administrator pass phrase is never kept as it is typed: the settings
// hold a salted, slow hash of it, one self-describing line
//   pbkdf2-sha256$<iterations>$<salt, base64>$<hash, base64>
// PBKDF2 with HMAC-SHA-256 over the phrase's UTF-8 bytes, a salt of at least
// 8 bytes and a hash of 32 bytes. Standard tools make the same line (the
// README gives the command), and the count of iterations travels with the
// line, so a stronger count later needs no change here.
#include <QByteArray>
#include <QString>

#include <optional>

namespace devtools {

struct PassPhraseHash {
    int iterations = 0;
    QByteArray salt;
    QByteArray hash;
};

// The line read, or none for a line of any other form (a phrase kept as it
// is typed among them). Counts beyond MaxPassPhraseIterations are refused,
// so that a slip of the keyboard cannot freeze the login for minutes.
inline constexpr int MaxPassPhraseIterations = 10'000'000;
std::optional<PassPhraseHash> ReadPassPhraseHash(const QString& line);

// True when the answer, whole and letter case counting, is the phrase the
// hash was made from.
bool MatchesPassPhraseHash(const QString& answer, const PassPhraseHash& stored);

}  // namespace devtools
