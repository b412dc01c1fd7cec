#include "screens/menus/url_controller.h"

#include "platform/base/lists.h"
#include "platform/base/log.h"
#include "platform/devices/web_page.h"
#include "services/launch_services.h"

void URLController::DoLinkUrl(int index) {
    if (!HasIndex(_Urls, index)) return Log::Warning("There is no link {}", index);
    if (doEnableUrl) WebPage::Open(_Urls[index]);
}

void URLController::OpenGameHub() { LaunchServices::OpenGameHub(); }
void URLController::OpenGameDetail() { LaunchServices::OpenGameDetail(); }

void URLController::OnFixedStep() {
    if (EnableUrlDelayTime > 0) {
        --EnableUrlDelayTime;
    } else {
        doEnableUrl = true;
    }
}
