#pragma once

#include <QString>
#include <stdexcept>

// A printable text that is not a scrambled backup.
class CryptoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The program's own reversible scrambler of backup texts. It hides the data from a casual look
// and nothing more: there is no key and no integrity check. Works on UTF-16 code units, so any
// QString (unpaired surrogates included) comes back unit for unit.
//
// The alphabet, the generator and its constants decide whether earlier backups stay readable:
// changing any of them makes every existing backup unreadable.
class Crypto {
public:
    // 62 distinct characters: a fixed order of a-z, A-Z and 0-9.
    static QString alphabet();

    // Adds the generator's sequence to the code units, modulo 65536; the result may hold any
    // 16-bit values. Every call starts the sequence afresh, so equal texts scramble equally.
    static QString encrypt(const QString& text);
    static QString decrypt(const QString& text);

    // Each code unit becomes three alphabet characters, lowest base-62 digit first.
    static QString toPrintable(const QString& text);
    // Throws CryptoError for a length that is not a multiple of three, a character outside the
    // alphabet, or a triple above 65535 (which toPrintable never writes).
    static QString fromPrintable(const QString& text);

    static QString encryptPrintable(const QString& text) { return toPrintable(encrypt(text)); }
    // Throws CryptoError as fromPrintable does.
    static QString decryptPrintable(const QString& text) { return decrypt(fromPrintable(text)); }
};
