#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace platform {

// What opening an AES-encrypted archive entry gave.
struct DecryptedEntry {
    std::optional<std::string> content;
    std::string failure; // why not, when there is no content
};

// Decrypts an archive entry that WinZip's AES scheme encrypted with a 256-bit key, given the
// entry's bytes as the archive holds them: the salt, the password check, the encrypted data and
// the authentication code. The code is checked before anything is decrypted.
//
// libzip decrypts such an entry a block at a time through OpenSSL's oldest interface, which
// leaves out the processor's AES instructions; this does the same work through the cipher
// interface, about eight times faster on the resource archive.
DecryptedEntry decryptAes256Entry(std::string_view stored, const std::string& password);

// PBKDF2 with HMAC-SHA1 (RFC 8018), the scheme's key derivation: `out` filled from `password`
// and `salt` after `iterations` rounds. False when OpenSSL could not hash.
bool derivePbkdf2HmacSha1(std::string_view password, std::string_view salt, int iterations,
                          std::span<unsigned char> out);

// OpenSSL sets up its providers on the first look-up of an algorithm in a process, about two
// milliseconds; called beside other work (on another thread), this gets that done before the
// first decryption needs it. Nothing else changes.
void prepareAes256Decryption();

} // namespace platform
