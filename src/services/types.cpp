#include "services/types.h"

#include "platform/content/type_table.h"
#include "platform/sdk/service_view.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/ads/ad_entry.h"
#include "services/operations/ea_orrin_demo.h"
#include "services/operations/umeng_game_example.h"

namespace {

void RegisterAds(TypeTable& types) {
    types.AddComponent<ServiceView>("ServiceView");
    types.AddOperation("Accept", &ServiceView::Accept);
    types.AddOperation("Dismiss", &ServiceView::Dismiss);
    types.AddOperation("Click", &ServiceView::Click);

    types.AddComponent<main>("AdEntry");
    types.AddOperation("LoadBanner", &main::LoadBanner);
    types.AddOperation("LoadSplash", &main::LoadSplash);
    types.AddOperation("LoadNative", &main::LoadNative);
    types.AddOperation("LoadInterstitial", &main::LoadInterstitial);
    types.AddOperation("ShowInterstitial", &main::ShowInterstitial);
    types.AddOperation("LoadRewardVideo", &main::LoadRewardVideo);
    types.AddOperation("ShowRewardVideo", &main::ShowRewardVideo);
    types.AddOperation("LoadFullScreenVideo", &main::LoadFullScreenVideo);
    types.AddOperation("ShowFullScreenVideo", &main::ShowFullScreenVideo);
    types.AddOperation("DoDelayLoadFullScreen", &main::DoDelayLoadFullScreen);
}

void RegisterOperations(TypeTable& types) {
    types.AddComponent<UmengGameExample>("UmengGameExample");
    types.AddComponent<EaOrrinDemo>("EaOrrinDemo");
    types.AddOperation("DoOpenGameHub", &EaOrrinDemo::DoOpenGameHub);
    types.AddOperation("DoOpenGameDetail", &EaOrrinDemo::DoOpenGameDetail);
    types.AddOperation("DoOpenActivityDetail", &EaOrrinDemo::DoOpenActivityDetail);
    types.AddOperation("DoOpenGiftDetail", &EaOrrinDemo::DoOpenGiftDetail);
    types.AddOperation("DoOperateAction", &EaOrrinDemo::DoOperateAction);
    types.AddOperation("DoUseActivityCode", &EaOrrinDemo::DoUseActivityCode);
    types.AddOperation("DoUseGiftCode", &EaOrrinDemo::DoUseGiftCode);
}

}  // namespace

void RegisterServiceTypes(TypeTable& types) {
    RegisterAds(types);
    RegisterOperations(types);
}
