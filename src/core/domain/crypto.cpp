/*
 * Scrambles text by adding a repeatable number sequence to its UTF-16 units, and spells 16-bit
 * units as letters and digits. encrypt and decrypt share scramble with opposite arithmetic;
 * toPrintable and fromPrintable convert to and from base 62. A printable backup is encrypted first
 * and spelled second, and read back in the reverse order. Each scramble call starts a new
 * generator from the same seed, so both directions meet the same number at the same position.
 */
#include "crypto.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace {

constexpr std::string_view kAlphabet =
    "NYzS6rR9L7IjigxKJeHDq2Z15En8vmfBXGW3TwUyhsalAPQFdCouMpbVtc0kO4";
constexpr int kBase = 62;
constexpr int kNotInAlphabet = -1;

constexpr std::array<int, 128> makeReverse() {
    std::array<int, 128> reverse{};
    // Zero is a real position, so characters outside the alphabet need -1 or they would decode as
    // its first character.
    for (int& position : reverse)
        position = kNotInAlphabet;
    for (int i = 0; i < static_cast<int>(kAlphabet.size()); ++i)
        reverse[static_cast<unsigned char>(kAlphabet[static_cast<std::size_t>(i)])] = i;
    return reverse;
}

constexpr std::array<int, 128> kReverse = makeReverse();

constexpr bool isLatinLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

constexpr bool alphabetIsComplete() {
    if (kAlphabet.size() != kBase)
        return false;
    // A duplicate fails here because its later position overwrote the earlier one in kReverse, so
    // the earlier index no longer maps back to itself.
    for (std::size_t i = 0; i < kAlphabet.size(); ++i)
        if (!isLatinLetterOrDigit(kAlphabet[i]) ||
            kReverse[static_cast<unsigned char>(kAlphabet[i])] != static_cast<int>(i))
            return false;
    return true;
}

// Every character once: otherwise two units would share a printable form.
static_assert(alphabetIsComplete());
// 62 cubed is 238328, enough for every unit up to 65535; two digits would reach only 3843.
static_assert(kBase * kBase * kBase > 0xFFFF);

// PCG32 (XSH RR) with fixed parameters, written out here rather than taken from <random>: the
// standard library's distributions differ between implementations, and the sequence must be the
// same on every compiler and platform for a backup to be readable elsewhere.
class Pcg32 {
public:
    Pcg32(std::uint64_t seed, std::uint64_t stream)
        : m_increment((stream << 1u) | 1u) {
        // The state is still zero, so this step moves it to the increment; the second one mixes in
        // the added seed. Both outputs are dropped.
        next();
        m_state += seed;
        next();
    }

    std::uint32_t next() {
        const std::uint64_t old = m_state;
        m_state = old * 6364136223846793005ULL + m_increment;
        const auto xorShifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
        const auto rotation = static_cast<std::uint32_t>(old >> 59u);
        // The mask makes the left shift 0 when rotation is 0, since shifting by 32 would be
        // undefined.
        return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
    }

    // Uniform below `bound` (> 0): draws in the short last stretch of the 32-bit range are
    // rejected so that no remainder is favoured.
    std::uint32_t below(std::uint32_t bound) {
        // Unsigned wrap makes this 2^32 mod bound, the count of lowest draws to reject. It is 0
        // for kUnitBound, so each text unit takes exactly one draw, and 2 for kSeedBound.
        const std::uint32_t threshold = (0u - bound) % bound;
        for (;;) {
            const std::uint32_t r = next();
            if (r >= threshold)
                return r % bound;
        }
    }

private:
    std::uint64_t m_state = 0;
    std::uint64_t m_increment;
};

constexpr std::uint64_t kStream = 0x746F70776F726BULL;
constexpr std::uint64_t kSeedConstant = 0x2545F4914F6CDD1DULL;
constexpr std::uint32_t kSeedBound = 2147483647u;
constexpr std::uint32_t kUnitBound = 65536u;

std::uint64_t seed() {
    static const std::uint64_t value = Pcg32(kSeedConstant, kStream).below(kSeedBound);
    return value;
}

template <typename Combine> QString scramble(const QString& text, Combine combine) {
    Pcg32 generator(seed(), kStream);
    QString result(text.size(), Qt::Uninitialized);
    const QChar* in = text.constData();
    QChar* out = result.data();
    for (qsizetype i = 0; i < text.size(); ++i)
        out[i] = QChar(static_cast<char16_t>(
            combine(std::uint32_t(in[i].unicode()), generator.below(kUnitBound)) & 0xFFFFu));
    return result;
}

int positionOf(QChar c) {
    const char16_t unit = c.unicode();
    return unit < kReverse.size() ? kReverse[unit] : kNotInAlphabet;
}

} // namespace

QString Crypto::alphabet() {
    return QString::fromLatin1(kAlphabet.data(), qsizetype(kAlphabet.size()));
}

QString Crypto::encrypt(const QString& text) {
    return scramble(text, [](std::uint32_t u, std::uint32_t r) { return u + r; });
}

QString Crypto::decrypt(const QString& text) {
    // Adding kUnitBound keeps the difference from going below zero. Unit 65 with draw 65500 was
    // scrambled to 65565 - 65536 = 29, and 29 + 65536 - 65500 gives 65 again.
    return scramble(text, [](std::uint32_t u, std::uint32_t r) { return u + kUnitBound - r; });
}

QString Crypto::toPrintable(const QString& text) {
    QString result;
    result.reserve(text.size() * 3);
    for (const QChar c : text) {
        int v = c.unicode();
        // High zero digits are written too, so triples need no separator: 65 becomes the digits 3,
        // 1, 0.
        for (int digit = 0; digit < 3; ++digit) {
            result.append(QLatin1Char(kAlphabet[static_cast<std::size_t>(v % kBase)]));
            v /= kBase;
        }
    }
    return result;
}

QString Crypto::fromPrintable(const QString& text) {
    if (text.size() % 3 != 0)
        throw CryptoError(QStringLiteral("Backup text length %1 is not a multiple of three")
                              .arg(text.size())
                              .toStdString());
    QString result(text.size() / 3, Qt::Uninitialized);
    QChar* out = result.data();
    for (qsizetype i = 0; i < result.size(); ++i) {
        int value = 0;
        // Reads the highest digit first: 3, 1, 0 gives 0, then 0 * 62 + 1 = 1, then 1 * 62 + 3 =
        // 65.
        for (int digit = 2; digit >= 0; --digit) {
            const QChar c = text.at(3 * i + digit);
            const int position = positionOf(c);
            if (position == kNotInAlphabet)
                throw CryptoError(QStringLiteral("Backup text has the character U+%1 at %2")
                                      .arg(c.unicode(), 4, 16, QLatin1Char('0'))
                                      .arg(3 * i + digit)
                                      .toStdString());
            value = value * kBase + position;
        }
        // Three digits can reach 238327, and the cast below would silently wrap that into another
        // unit.
        if (value > 0xFFFF)
            throw CryptoError(QStringLiteral("Backup text has a triple above 65535 at %1")
                                  .arg(3 * i)
                                  .toStdString());
        out[i] = QChar(static_cast<char16_t>(value));
    }
    return result;
}
