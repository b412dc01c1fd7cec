/*
 * Fills a TypeTable with the service components and with the operations that content can call on
 * them by name. RegisterServiceTypes is the one entry point and hands the same table to three
 * helpers, for ads, operations and debug panels. Each string is a key that content refers to, so
 * it has to stay the same when the C++ class or method behind it is renamed.
 */
#include "services/types.h"

#include "platform/content/type_table.h"
#include "platform/sdk/service_view.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/ads/ad_entry.h"
#include "services/economy/login_or_register.h"
#include "services/operations/ea_orrin_demo.h"
#include "services/operations/umeng_game_example.h"
#include "services/progress/steam_achi_ui.h"

namespace {

void RegisterAds(TypeTable& types) {
    types.AddComponent<ServiceView>("ServiceView");
    types.AddOperation("Accept", &ServiceView::Accept);
    types.AddOperation("Dismiss", &ServiceView::Dismiss);
    types.AddOperation("Click", &ServiceView::Click);

    // The class is called main, yet content knows it as "AdEntry": the string and the C++ name
    // need not match.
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
    // Registered without operations: its one function is static, and it is not offered to content
    // by name here.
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

void RegisterDebugPanels(TypeTable& types) {
    types.AddComponent<PlayfabTest::LoginOrRegister>("LoginOrRegister");
    types.AddComponent<SteamAchiUI>("SteamAchiUI");
    // The panel's methods are exposed one by one, so a new one needs its own line before content
    // can call it. Show stays private, and content reaches it through ShowDebugUI and
    // CloseDebugUI, which pass true and false.
    types.AddOperation("ShowDebugUI", &SteamAchiUI::ShowDebugUI);
    types.AddOperation("CloseDebugUI", &SteamAchiUI::CloseDebugUI);
    types.AddOperation("UnluckAchi", &SteamAchiUI::UnluckAchi);
    types.AddOperation("ClearAchi", &SteamAchiUI::ClearAchi);
    types.AddOperation("AddStats", &SteamAchiUI::AddStats);
    types.AddOperation("SetStats", &SteamAchiUI::SetStats);
    types.AddOperation("GetStats", &SteamAchiUI::GetStats);
    types.AddOperation("ResetStats", &SteamAchiUI::ResetStats);
}

}  // namespace

void RegisterServiceTypes(TypeTable& types) {
    RegisterAds(types);
    RegisterOperations(types);
    RegisterDebugPanels(types);
}
