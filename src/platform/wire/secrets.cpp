/*
 * Wraps OpenSSL's random generator, HMAC and PBKDF2 so that each result comes back as hex text,
 * two characters per byte, and a failed call ends the process instead of returning.
 */
#include "platform/wire/secrets.h"

#include <openssl/crypto.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <cstdlib>
#include <span>

#include "platform/base/log.h"

namespace wire {
namespace {

using Digest = std::array<unsigned char, SHA256_DIGEST_LENGTH>;

std::string Hex(std::span<const unsigned char> bytes) {
    std::string text;
    // The padding keeps leading zeros: byte 10 becomes 0a, and a 32-byte digest is 64 characters.
    for (const unsigned char byte : bytes) text += fmt::format("{:02x}", byte);
    return text;
}

const unsigned char* BytesOf(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

/// Going on with a secret that anyone could guess would be worse than stopping.
void Require(bool succeeded) {
    if (succeeded) return;
    Log::Error("The cryptography library has failed.");
    std::abort();
}

}  // namespace

std::string RandomHex(int byteCount) {
    std::vector<unsigned char> bytes(byteCount);
    Require(RAND_bytes(bytes.data(), byteCount) == 1);
    return Hex(bytes);
}

std::string KeyedDigest(std::string_view key, std::string_view text) {
    Digest digest{};
    // An empty view may hold a null pointer, so an empty key is given a real one.
    Require(HMAC(EVP_sha256(), key.empty() ? "" : key.data(), static_cast<int>(key.size()), BytesOf(text), text.size(),
                 digest.data(), nullptr) != nullptr);
    return Hex(digest);
}

std::string PasswordDigest(std::string_view salt, std::string_view password) {
    // Another count gives another digest, so digests made before a change no longer match.
    constexpr int Rounds = 600'000;
    Digest digest{};
    Require(PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), BytesOf(salt),
                              static_cast<int>(salt.size()), Rounds, EVP_sha256(), digest.size(), digest.data()) == 1);
    return Hex(digest);
}

bool AreSameSecret(std::string_view a, std::string_view b) {
    // Sizes are compared first because CRYPTO_memcmp reads a.size() bytes from both.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace wire
