#include "platform/host/AesEntryDecryption.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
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

struct DigestFree {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};
using DigestContext = std::unique_ptr<EVP_MD_CTX, DigestFree>;

constexpr std::size_t kDigestSize = 20; // SHA-1
constexpr std::size_t kDigestBlock = 64;
using Digest = std::array<unsigned char, kDigestSize>;

std::string_view viewOf(const Digest& digest) {
    return {reinterpret_cast<const char*>(digest.data()), digest.size()};
}

// HMAC-SHA1 with the two padded keys hashed once, when it is made. The derivation signs
// thousands of twenty-byte messages with one key; OpenSSL's own derivation sets the keyed
// hashes up again for each of them, which costs it more than the hashing.
class HmacSha1 {
public:
    explicit HmacSha1(std::string_view key)
        : inner_(EVP_MD_CTX_new()), outer_(EVP_MD_CTX_new()), work_(EVP_MD_CTX_new()) {
        std::array<unsigned char, kDigestBlock> padded{};
        Digest hashedKey{};
        // A key longer than a block is its hash, as HMAC has it.
        if (key.size() > kDigestBlock) {
            valid_ = EVP_Digest(key.data(), key.size(), hashedKey.data(), nullptr, EVP_sha1(),
                                nullptr) == 1;
            key = viewOf(hashedKey);
        }
        std::copy(key.begin(), key.end(), padded.begin());
        valid_ = valid_ && inner_ && outer_ && work_ && startKeyed(inner_.get(), padded, 0x36) &&
                 startKeyed(outer_.get(), padded, 0x5c);
        OPENSSL_cleanse(padded.data(), padded.size());
        OPENSSL_cleanse(hashedKey.data(), hashedKey.size());
    }

    bool valid() const { return valid_; }

    // `message` may be `out` itself: it is read in full before `out` is written.
    bool sign(std::string_view message, Digest& out) {
        Digest inner{};
        return valid_ && EVP_MD_CTX_copy_ex(work_.get(), inner_.get()) == 1 &&
               EVP_DigestUpdate(work_.get(), message.data(), message.size()) == 1 &&
               EVP_DigestFinal_ex(work_.get(), inner.data(), nullptr) == 1 &&
               EVP_MD_CTX_copy_ex(work_.get(), outer_.get()) == 1 &&
               EVP_DigestUpdate(work_.get(), inner.data(), inner.size()) == 1 &&
               EVP_DigestFinal_ex(work_.get(), out.data(), nullptr) == 1;
    }

private:
    static bool startKeyed(EVP_MD_CTX* context, std::array<unsigned char, kDigestBlock> key,
                           unsigned char pad) {
        for (unsigned char& byte : key) {
            byte ^= pad;
        }
        const bool started = EVP_DigestInit_ex(context, EVP_sha1(), nullptr) == 1 &&
                             EVP_DigestUpdate(context, key.data(), key.size()) == 1;
        OPENSSL_cleanse(key.data(), key.size());
        return started;
    }

    DigestContext inner_;
    DigestContext outer_;
    DigestContext work_;
    bool valid_ = true;
};

bool authenticates(std::string_view data, std::string_view code, const Keys& keys) {
    HmacSha1 mac({reinterpret_cast<const char*>(keys.authentication()), kKeySize});
    Digest signature{};
    return mac.sign(data, signature) &&
           CRYPTO_memcmp(signature.data(), code.data(), kCodeSize) == 0;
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

bool derivePbkdf2HmacSha1(std::string_view password, std::string_view salt, int iterations,
                          std::span<unsigned char> out) {
    HmacSha1 mac(password);
    if (!mac.valid() || iterations < 1) {
        return false;
    }
    std::string block(salt);
    block.append(4, '\0');
    std::size_t done = 0;
    for (std::uint32_t index = 1; done < out.size(); ++index) {
        for (std::size_t byte = 0; byte < 4; ++byte) {
            block[salt.size() + byte] = static_cast<char>(index >> (24 - 8 * byte));
        }
        Digest u{};
        if (!mac.sign(block, u)) {
            return false;
        }
        Digest sum = u;
        for (int round = 1; round < iterations; ++round) {
            if (!mac.sign(viewOf(u), u)) {
                return false;
            }
            for (std::size_t i = 0; i < sum.size(); ++i) {
                sum[i] ^= u[i];
            }
        }
        const std::size_t taken = std::min(sum.size(), out.size() - done);
        std::copy_n(sum.begin(), taken, out.begin() + static_cast<std::ptrdiff_t>(done));
        done += taken;
        OPENSSL_cleanse(sum.data(), sum.size());
        OPENSSL_cleanse(u.data(), u.size());
    }
    return true;
}

void prepareAes256Decryption() {
    EVP_MD_free(EVP_MD_fetch(nullptr, "SHA1", nullptr));
    EVP_CIPHER_free(EVP_CIPHER_fetch(nullptr, "AES-256-ECB", nullptr));
}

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
    if (!derivePbkdf2HmacSha1(password, salt, kIterations, keys.bytes)) {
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
