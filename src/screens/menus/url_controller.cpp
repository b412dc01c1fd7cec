/*
 * Opens a page from a list by its index once a count of fixed steps has run out, and passes
 * requests for the game's hub and detail pages to a service object if one exists.
 */
#include "screens/menus/url_controller.h"

#include "platform/base/lists.h"
#include "platform/base/log.h"
#include "platform/devices/web_page.h"
#include "services/operations/ea_orrin_demo.h"

void URLController::DoLinkUrl(int index) {
    if (!HasIndex(_Urls, index)) return Log::Warning("There is no link {}", index);
    if (doEnableUrl) WebPage::Open(_Urls[index]);
}

void URLController::OpenGameHub() {
    if (EaOrrinDemo::Instance) EaOrrinDemo::Instance->DoOpenGameHub();
}

void URLController::OpenGameDetail() {
    if (EaOrrinDemo::Instance) EaOrrinDemo::Instance->DoOpenGameDetail();
}

void URLController::OnFixedStep() {
    // With the default of 50, links start to work on the 51st step.
    if (EnableUrlDelayTime > 0) {
        --EnableUrlDelayTime;
    } else {
        doEnableUrl = true;
    }
}
