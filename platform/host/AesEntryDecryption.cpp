#include "platform/host/AesEntryDecryption.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

namespace platform {

namespace {

// The scheme's sizes for a 256-bit key.
constexpr std::size_t kKeySize = 32;
constexpr std::size_t kSaltSize = 16;
constexpr std::size_t kCheckSize = 2;
constexpr std::size_t kCodeSize = 10;
constexpr int kIterations = 1000;
constexpr std::size_t kBlock = 16;

// The derivation gives the cipher key, the authentication key and the password check, in
// that order.
struct Keys {
    std::array<unsigned char, 2 * kKeySize + kCheckSize> bytes{};
    ~Keys() { OPENSSL_cleanse(bytes.data(), bytes.size()); }
    const unsigned char* cipher() const { return bytes.data(); }
    const unsigned char* authentication() const { return bytes.data() + kKeySize; }
    const unsigned char* check() const { return bytes.data() + 2 * kKeySize; }
};

struct CipherFree {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

bool authenticates(std::string_view data, std::string_view code, const Keys& keys) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> mac{};
    unsigned int macSize = 0;
    return HMAC(EVP_sha1(), keys.authentication(), kKeySize, bytesOf(data), data.size(), mac.data(),
                &macSize) != nullptr &&
           macSize >= kCodeSize && CRYPTO_memcmp(mac.data(), code.data(), kCodeSize) == 0;
}

// Counter mode with the scheme's own counter: a little-endian number from 1, so the cipher's
// counter mode (big-endian) does not fit; the counter blocks are enciphered in batches instead
// and laid over the data eight bytes at a time.
bool decryptInto(std::string_view data, const Keys& keys, std::string& out) {
    static_assert(std::endian::native == std::endian::little,
                  "the counter blocks are laid out as the machine holds a number");
    const std::unique_ptr<EVP_CIPHER_CTX, CipherFree> context(EVP_CIPHER_CTX_new());
    if (!context ||
        EVP_EncryptInit_ex(context.get(), EVP_aes_256_ecb(), nullptr, keys.cipher(), nullptr) !=
            1 ||
        EVP_CIPHER_CTX_set_padding(context.get(), 0) != 1) {
        return false;
    }
    constexpr std::size_t kBatchBlocks = 4096;
    constexpr std::size_t kBatch = kBatchBlocks * kBlock;
    std::vector<std::uint64_t> counters(2 * kBatchBlocks, 0);
    std::vector<unsigned char> stream(kBatch);
    out.assign(data);
    std::uint64_t counter = 1;
    for (std::size_t at = 0; at < out.size(); at += kBatch) {
        const std::size_t length = std::min(kBatch, out.size() - at);
        const std::size_t blocks = (length + kBlock - 1) / kBlock;
        for (std::size_t b = 0; b < blocks; ++b, ++counter) {
            counters[2 * b] = counter;
        }
        int produced = 0;
        if (EVP_EncryptUpdate(context.get(), stream.data(), &produced,
                              reinterpret_cast<const unsigned char*>(counters.data()),
                              static_cast<int>(blocks * kBlock)) != 1) {
            return false;
        }
        std::size_t i = 0;
        for (; i + sizeof(std::uint64_t) <= length; i += sizeof(std::uint64_t)) {
            std::uint64_t word = 0;
            std::uint64_t key = 0;
            std::memcpy(&word, out.data() + at + i, sizeof word);
            std::memcpy(&key, stream.data() + i, sizeof key);
            word ^= key;
            std::memcpy(out.data() + at + i, &word, sizeof word);
        }
        for (; i < length; ++i) {
            out[at + i] = static_cast<char>(static_cast<unsigned char>(out[at + i]) ^ stream[i]);
        }
    }
    return true;
}

} // namespace

DecryptedEntry decryptAes256Entry(std::string_view stored, const std::string& password) {
    if (stored.size() < kSaltSize + kCheckSize + kCodeSize) {
        return {std::nullopt, "too short for an encrypted entry"};
    }
    const std::string_view salt = stored.substr(0, kSaltSize);
    const std::string_view check = stored.substr(kSaltSize, kCheckSize);
    const std::string_view data =
        stored.substr(kSaltSize + kCheckSize, stored.size() - kSaltSize - kCheckSize - kCodeSize);
    const std::string_view code = stored.substr(stored.size() - kCodeSize);

    Keys keys;
    if (PKCS5_PBKDF2_HMAC_SHA1(password.data(), static_cast<int>(password.size()), bytesOf(salt),
                               static_cast<int>(salt.size()), kIterations,
                               static_cast<int>(keys.bytes.size()), keys.bytes.data()) != 1) {
        return {std::nullopt, "cannot derive the key"};
    }
    if (CRYPTO_memcmp(keys.check(), check.data(), kCheckSize) != 0) {
        return {std::nullopt, "the key does not open the archive"};
    }
    // The check is two bytes: a wrong key passes it once in 65,536 tries, and the
    // authentication code then refuses it as it refuses damage. The code is checked beside the
    // decryption, and nothing decrypted is given out unless it matches.
    bool authentic = false;
    std::thread authentication([&] { authentic = authenticates(data, code, keys); });
    std::string content;
    const bool decrypted = decryptInto(data, keys, content);
    authentication.join();
    if (!authentic) {
        OPENSSL_cleanse(content.data(), content.size());
        return {std::nullopt, "the authentication code does not match"};
    }
    if (!decrypted) {
        return {std::nullopt, "cannot decrypt"};
    }
    return {std::move(content), {}};
}

} // namespace platform
