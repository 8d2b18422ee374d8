/*
 * Parses the stored hash line into iterations, salt and hash, refusing any part that is out of
 * form. It then checks an answer by deriving PBKDF2 with SHA-256 from the stored salt and count
 * and comparing every byte.
 */
#include "devtools/pass_phrase_hash.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QStringList>

namespace devtools {

namespace {

const QString Scheme = QStringLiteral("pbkdf2-sha256");
constexpr int HashBytes = 32;
constexpr int SmallestSalt = 8;

std::optional<QByteArray> base64(const QString& text)
{
    const QByteArray::FromBase64Result r =
        QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // Decoding aborts on any character outside base64; an empty part decodes without error to no
    // bytes, so it is refused here.
    if (!r || text.isEmpty()) return std::nullopt;
    return r.decoded;
}

}  // namespace

std::optional<PassPhraseHash> ReadPassPhraseHash(const QString& line)
{
    const QStringList parts = line.trimmed().split(QLatin1Char('$'));
    // The line needs exactly four parts split at '$': a trailing '$' gives five, and any other
    // scheme name fails.
    if (parts.size() != 4 || parts[0] != Scheme) return std::nullopt;
    bool number = false;
    const int iterations = parts[1].toInt(&number);
    if (!number || iterations < 1 || iterations > MaxPassPhraseIterations) return std::nullopt;
    const std::optional<QByteArray> salt = base64(parts[2]);
    const std::optional<QByteArray> hash = base64(parts[3]);
    // The salt may be any length from 8 bytes up; the hash must be exactly the 32 bytes that
    // SHA-256 yields.
    if (!salt || salt->size() < SmallestSalt || !hash || hash->size() != HashBytes) return std::nullopt;
    return PassPhraseHash{iterations, *salt, *hash};
}

bool MatchesPassPhraseHash(const QString& answer, const PassPhraseHash& stored)
{
    const QByteArray derived = QPasswordDigestor::deriveKeyPbkdf2(
        QCryptographicHash::Sha256, answer.toUtf8(), stored.salt, stored.iterations, static_cast<quint64>(HashBytes));
    if (derived.size() != stored.hash.size()) return false;
    // Every byte is compared, so the time taken tells nothing of where the
    // first difference lies.
    unsigned char difference = 0;
    for (qsizetype i = 0; i < derived.size(); ++i)
        difference |= static_cast<unsigned char>(derived[i] ^ stored.hash[i]);
    return difference == 0;
}

}  // namespace devtools
