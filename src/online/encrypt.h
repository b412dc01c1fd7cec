/// The cipher behind a room's password code: AES-128 in CBC mode, keyed and started by the MD5 digest of the password.
/// The same input always gives the same output, so it lets peers compare passwords, and protects nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Encrypt {

/// Whole blocks of 16 bytes, at least one.
std::string encrypt(std::string_view string_secretContent, std::string_view string_pwd);
/// Nothing when the padding comes out wrong.
std::optional<std::string> decrypt(std::string_view byte_ciphertext, std::string_view string_pwd);

}  // namespace Encrypt
