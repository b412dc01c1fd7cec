/*
 * Creates the ad entry and the operations bridge on one scene object, and later starts both
 * through their static instances. If either instance is missing at that point, neither is started.
 */
#include "services/launch_services.h"

#include "online/online_operations.h"
#include "platform/base/action.h"
#include "platform/base/log.h"
#include "platform/sdk/service_view.h"
#include "platform/storage/deployment.h"
#include "services/ads/ad_entry.h"
#include "services/operations/ea_orrin_demo.h"

void LaunchServices::CreateBridges() {
    Host::Install();
    ServiceView::mayStopGame = [] { return !Kordo::isConnected() && !Kordo::isConnecting(); };

    SceneObject* bridges = SceneObject::Create("Services");
    bridges->Add<EaOrrinDemo>();
    const Handle<main> adEntry = bridges->Add<main>();
    // A debug start passes the title screen by, which is what loads the video.
    if (!Deployment::Text("debug.start").empty()) Host::Post(Action(adEntry, &main::LoadRewardVideo));
}

void LaunchServices::StartAgreedServices(bool withFullScreenVideo) {
    if (!EaOrrinDemo::Instance || !main::Instance) return Log::Warning("The bridges to the services are missing.");
    // Has to be set before the next call, because DoInitSDK returns at once without it. It also
    // lets a later return of focus finish the start.
    EaOrrinDemo::Instance->CouldInit = true;
    EaOrrinDemo::Instance->DoInitSDK();
    main::Instance->LoadRewardVideo();
    if (withFullScreenVideo) main::Instance->LoadFullScreenVideo();
}
