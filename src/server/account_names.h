/// What the accounts take as a name: well-formed text without control or invisible characters, with the blanks around
/// it trimmed, and a key under which names that look alike are one and the same.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace server {

struct AccountName {
    /// As given, less the blanks around it.
    std::string shown;
    /// Lower case, accents and width folded away, inner blanks made one space: two names with one key are taken for
    /// each other.
    std::string key;
};

/// Nothing when the text is not well-formed UTF-8, or holds a control character (NUL among them) or an invisible one.
std::optional<AccountName> ReadAccountName(std::string_view text);
/// Well-formed UTF-8 without control or invisible characters.
bool IsPlainText(std::string_view text);

}  // namespace server
