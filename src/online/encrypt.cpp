/*
 * Enciphers and deciphers short texts with OpenSSL's EVP interface. Both public functions go
 * through RunCipher, which differs between them in the direction flag alone, and the context is
 * freed on every path by its unique_ptr.
 */
#include "online/encrypt.h"

#include <openssl/evp.h>

#include <array>
#include <memory>

namespace Encrypt {
namespace {

constexpr std::size_t BlockSize = 16;

enum class Direction { Decipher = 0, Encipher = 1 };

std::optional<std::string> RunCipher(Direction direction, std::string_view input, std::string_view password) {
    std::array<unsigned char, BlockSize> key{};
    // Padding adds 1 to 16 bytes, so one extra block is enough: 5 bytes become 16, and 16 become
    // 32.
    std::string output(input.size() + BlockSize, '\0');
    auto* target = reinterpret_cast<unsigned char*>(output.data());
    const auto* source = reinterpret_cast<const unsigned char*>(input.data());
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    int body = 0;
    int tail = 0;
    // The steps run in order and stop at the first failure, a missing context included. The MD5
    // digest is 16 bytes, which exactly fills the key.
    const bool succeeded =
        cipher && EVP_Digest(password.data(), password.size(), key.data(), nullptr, EVP_md5(), nullptr) &&
        EVP_CipherInit(cipher.get(), EVP_aes_128_cbc(), key.data(), key.data(), static_cast<int>(direction)) &&
        EVP_CipherUpdate(cipher.get(), target, &body, source, static_cast<int>(input.size())) &&
        EVP_CipherFinal_ex(cipher.get(), target + body, &tail);
    if (!succeeded) return std::nullopt;
    // Cuts the buffer to the bytes written.
    output.resize(body + tail);
    return output;
}

}  // namespace

std::string encrypt(std::string_view string_secretContent, std::string_view string_pwd) {
    // On failure the result is one block of zero bytes, which keeps the promised size.
    return RunCipher(Direction::Encipher, string_secretContent, string_pwd).value_or(std::string(BlockSize, '\0'));
}

std::optional<std::string> decrypt(std::string_view byte_ciphertext, std::string_view string_pwd) {
    return RunCipher(Direction::Decipher, byte_ciphertext, string_pwd);
}

}  // namespace Encrypt
