#include "platform/devices/web_page.h"

#include <SDL.h>

#include "platform/base/log.h"
#include "platform/storage/deployment.h"

bool WebPage::IsConfigured(std::string_view setting) {
    const std::string address = Deployment::Text(setting);
    // The match is case-sensitive and looks at the start alone.
    return address.starts_with("https://") || address.starts_with("http://");
}

void WebPage::Open(std::string_view setting) {
    if (!IsConfigured(setting)) return;
    const std::string address = Deployment::Text(setting);
    if (SDL_OpenURL(address.c_str()) != 0) Log::Warning("Cannot open {}: {}", address, SDL_GetError());
}
