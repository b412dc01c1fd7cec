/// Random secrets and digests, all as lower-case hexadecimal text.
#pragma once

#include <string>
#include <string_view>

namespace wire {

std::string RandomHex(int byteCount);
/// HMAC with SHA-256.
std::string KeyedDigest(std::string_view key, std::string_view text);
/// Slow on purpose: PBKDF2 with SHA-256.
std::string PasswordDigest(std::string_view salt, std::string_view password);
/// Takes the same time wherever the two differ.
bool AreSameSecret(std::string_view a, std::string_view b);

}  // namespace wire
