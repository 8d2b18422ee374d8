#pragma once
// Inputs of the seeded random tests of the file readers: the golden drawing
// files, mutated at the bytes that matter to the readers, or wholly random.
#include <QByteArray>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace testsupport {

inline QByteArray golden(const char* name)
{
    QFile f(QStringLiteral(VOLTRANE_TEST_DATA "/files/") + QLatin1String(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

// Byte-level mutations that matter to these readers: separators, line ends,
// numbers, cut records, spliced files.
inline QByteArray mutate(QByteArray bytes, std::mt19937& rng, const std::vector<QByteArray>& seeds)
{
    static const QByteArray tokens[] = {"\xff", "=FF", ", ", "\r\n", "\r\n\r\n", "///Picture Files///\r\n", "0", "-1",
                                        "1E+38", "3.5E+39", "99999999", "32768", ",", ".", "True", "Up", "InsertArc",
                                        "InsertSavedLine", "InsertTransformer", "InsertCircle", "../x", ""};
    std::uniform_int_distribution<int> op(0, 6);
    const int rounds = 1 + static_cast<int>(rng() % 8);
    for (int r = 0; r < rounds; ++r) {
        const auto at = [&] { return bytes.isEmpty() ? 0 : static_cast<qsizetype>(rng() % static_cast<unsigned>(bytes.size() + 1)); };
        switch (op(rng)) {
        case 0:
            if (!bytes.isEmpty()) bytes[static_cast<qsizetype>(rng() % bytes.size())] = static_cast<char>(rng());
            break;
        case 1: bytes.insert(at(), tokens[rng() % std::size(tokens)]); break;
        case 2: bytes.truncate(at()); break;
        case 3: {
            const qsizetype from = at();
            bytes.remove(from, static_cast<qsizetype>(rng() % 16));
            break;
        }
        case 4: {
            const QByteArray& other = seeds[rng() % seeds.size()];
            bytes = bytes.left(at()) + other.mid(static_cast<qsizetype>(rng() % (other.size() + 1)));
            break;
        }
        case 5: {  // a copied line
            const qsizetype from = at();
            bytes.insert(at(), bytes.mid(from, static_cast<qsizetype>(rng() % 64)));
            break;
        }
        default: bytes.insert(at(), QByteArray(static_cast<qsizetype>(rng() % 4), static_cast<char>(rng()))); break;
        }
    }
    return bytes;
}

inline std::vector<QByteArray> goldenDrawingSeeds()
{
    std::vector<QByteArray> seeds;
    for (const char* name : {"empty.vtd", "devices_only.vtd", "labels_only.vtd", "devices_and_labels.vtd",
                             "pictures.vtd", "old_layout.vtd", "separator_eqff.vtd", "separator_comma.vtd",
                             "decimal_comma.vtd", "short_transformers.vtd", "renamed_keys.vtd", "template.tpl"})
        seeds.push_back(golden(name));
    return seeds;
}

// Run `run`'s input: every tenth wholly random, the others a mutated golden
// file; the first byte picks the file date (see fuzz/drawing_fuzz_driver.h).
inline QByteArray fuzzInput(int run, std::mt19937& rng, const std::vector<QByteArray>& seeds)
{
    QByteArray input;
    if (run % 10 == 0) {
        input.resize(static_cast<qsizetype>(rng() % 512));
        for (char& c : input) c = static_cast<char>(rng());
    } else {
        input = mutate(seeds[rng() % seeds.size()], rng, seeds);
    }
    input.prepend(static_cast<char>(rng()));
    return input;
}

}  // namespace testsupport
