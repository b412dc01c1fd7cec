/// Opens web pages in the system's browser. Their addresses are deployment settings.
#pragma once

#include <string_view>

namespace WebPage {

/// Whether the setting holds an http or https address.
bool IsConfigured(std::string_view setting);
/// Does nothing for a page that is not configured.
void Open(std::string_view setting);

}  // namespace WebPage
