// The administrator pass phrase's hash line, checked against lines made by
// Python's hashlib.pbkdf2_hmac, the command the README gives.
#include "devtools/pass_phrase_hash.h"

#include <gtest/gtest.h>

namespace {

// "Open Sesame" and "Grüße", 1000 iterations.
const QString OpenSesame =
    QStringLiteral("pbkdf2-sha256$1000$MDEyMzQ1Njc4OWFiY2RlZg==$SUbdkI0fWfXUic2rJw6o6T2mjf2zJCRuz9ei7TIp8es=");
const QString Gruesse =
    QStringLiteral("pbkdf2-sha256$1000$yMnKy8zNzs/Q0dLT1NXW1w==$2/KEGFm6YZoxXrvY7fgB/+odgfkMfMig6UqjW6pnbpo=");

// A line that fails to parse never matches, whatever the answer.
bool matches(const QString& line, const QString& answer)
{
    const std::optional<devtools::PassPhraseHash> stored = devtools::ReadPassPhraseHash(line);
    return stored && devtools::MatchesPassPhraseHash(answer, *stored);
}

TEST(PassPhraseHash, OnlyTheWholePhraseInItsLetterCaseMatches)
{
    EXPECT_TRUE(matches(OpenSesame, QStringLiteral("Open Sesame")));
    // Spaces around the stored line are ignored, while the next cases show that spaces in the
    // answer are not.
    EXPECT_TRUE(matches(QStringLiteral("  ") + OpenSesame + QStringLiteral(" "), QStringLiteral("Open Sesame")));
    for (const char* wrong : {"", "open sesame", "OPEN SESAME", "Open Sesame ", " Open Sesame", "Open", "Open Sesame!"})
        EXPECT_FALSE(matches(OpenSesame, QString::fromUtf8(wrong))) << wrong;
    // The phrase's UTF-8 bytes are hashed, as Python's str.encode() gives them.
    EXPECT_TRUE(matches(Gruesse, QStringLiteral("Grüße")));
    // Hashing the bytes means the plain-letter spelling is a different phrase.
    EXPECT_FALSE(matches(Gruesse, QStringLiteral("Grusse")));
}

TEST(PassPhraseHash, ALineOfAnyOtherFormIsNoHash)
{
    const QString salt = QStringLiteral("MDEyMzQ1Njc4OWFiY2RlZg==");
    const QString hash = QStringLiteral("SUbdkI0fWfXUic2rJw6o6T2mjf2zJCRuz9ei7TIp8es=");
    // Each line breaks one rule: the scheme must be exactly lower-case "pbkdf2-sha256"; there must
    // be exactly four fields; the iteration count must be a positive decimal number and 10000001
    // is too many; the salt must be present, valid base64 and not 7 bytes; and the hash field in
    // the last line is rejected.
    const QString lines[] = {
        QStringLiteral("Open Sesame"),  // a phrase kept as typed
        QString(),
        QStringLiteral("pbkdf2-sha1$1000$") + salt + QStringLiteral("$") + hash,
        QStringLiteral("PBKDF2-SHA256$1000$") + salt + QStringLiteral("$") + hash,
        QStringLiteral("pbkdf2-sha256$1000$") + salt,
        QStringLiteral("pbkdf2-sha256$1000$") + salt + QStringLiteral("$") + hash + QStringLiteral("$"),
        QStringLiteral("pbkdf2-sha256$0$") + salt + QStringLiteral("$") + hash,
        QStringLiteral("pbkdf2-sha256$-5$") + salt + QStringLiteral("$") + hash,
        QStringLiteral("pbkdf2-sha256$many$") + salt + QStringLiteral("$") + hash,
        QStringLiteral("pbkdf2-sha256$10000001$") + salt + QStringLiteral("$") + hash,
        QStringLiteral("pbkdf2-sha256$1000$$") + hash,
        QStringLiteral("pbkdf2-sha256$1000$MDEyMzQ1Ng==$") + hash,  // a salt of 7 bytes
        QStringLiteral("pbkdf2-sha256$1000$not base64!$") + hash,
        QStringLiteral("pbkdf2-sha256$1000$") + salt + QStringLiteral("$SUbdkI0fWfXUic2rJw6o6T2mjf2zJCRuz9ei7TIp8Q=="),
    };
    // Each form gives an empty optional, not a hash that then fails to match.
    for (const QString& line : lines) EXPECT_FALSE(devtools::ReadPassPhraseHash(line)) << line.toStdString();
    const std::optional<devtools::PassPhraseHash> read = devtools::ReadPassPhraseHash(OpenSesame);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->iterations, 1000);
    // The salt is kept decoded to 16 bytes, and the hash is 32 bytes, the SHA-256 output length.
    EXPECT_EQ(read->salt, QByteArray("0123456789abcdef"));
    EXPECT_EQ(read->hash.size(), 32);
}

}  // namespace
