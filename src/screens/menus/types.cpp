/*
 * Enters the components of the menu flow, the launch screens and the main menu in the type table,
 * together with the methods that content may call. Each entry pairs a text name with a class or a
 * method pointer. Content looks things up by the text, so renaming a class or method in the code
 * must leave its string as it is, or the content that uses it has to change too. RegisterMenuTypes
 * is the one way in and runs the three local groups.
 */
#include "screens/menus/types.h"

#include "input/ui/button_menu.h"
#include "online/friends/default_steam_invite_notice_ui.h"
#include "platform/content/type_table.h"
#include "platform/graph/state_graph.h"
#include "platform/render/light.h"
#include "platform/render/texture.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/toggle.h"
#include "screens/flow/process_control_config.h"
#include "screens/flow/ui_process_control.h"
#include "screens/menus/backdrop.h"
#include "screens/menus/default_loading_battle_screen.h"
#include "screens/menus/default_main_menu_screen.h"
#include "screens/menus/game_opening_msg.h"
#include "screens/menus/loading_screen.h"
#include "screens/menus/new_spin_ui.h"
#include "screens/menus/spin_ui.h"
#include "screens/menus/spinning_back_ground.h"
#include "screens/menus/statement_screen.h"
#include "screens/menus/store_notice_banner.h"
#include "screens/menus/texture_intro_screen.h"
#include "screens/menus/url_controller.h"
#include "screens/settings/help/custom_tutorial_screen.h"
#include "screens/widgets/localized_text.h"

namespace {

void RegisterFlow(TypeTable& types) {
    types.AddComponent<ProcessControlConfig>("ProcessControlConfig");
    types.AddComponent<UIProcessControl>("UIProcessControl");
    // An operation's name carries no class; the class is given by the method pointer alone.
    types.AddOperation("NextStep", &UIProcessControl::NextStep);
}

void RegisterLaunchScreens(TypeTable& types) {
    // Has no operations here, because this screen moves on by time or by a key that it checks
    // itself.
    types.AddComponent<StatementScreen>("StatementScreen");
    // StoreNoticeBanner::Open looks for this component on the object it creates, and has a banner
    // only if the template carries it.
    types.AddComponent<StoreNoticeBanner>("StoreNoticeBanner");
    types.AddComponent<TextureIntroScreen>("TextureIntroScreen");
    // Start and CloseHealthNotice are private and get no names: content reaches them through
    // PressToStart and DoAgreePrivateNotice, which check or store the agreement first.
    types.AddOperation("PressToStart", &TextureIntroScreen::PressToStart);
    types.AddOperation("DoAgreePrivateNotice", &TextureIntroScreen::DoAgreePrivateNotice);
    types.AddOperation("NoAgreePrivateNotice", &TextureIntroScreen::NoAgreePrivateNotice);
    types.AddOperation("DoOpenCustomSubmitUI", &TextureIntroScreen::DoOpenCustomSubmitUI);
    types.AddOperation("DoOpenPrivateSubmitUI", &TextureIntroScreen::DoOpenPrivateSubmitUI);
    types.AddOperation("DoCloseAgreeToggleNoticeUI", &TextureIntroScreen::DoCloseAgreeToggleNoticeUI);
    types.AddComponent<LoadingScreen>("LoadingScreen");
    types.AddComponent<LoadingEffect>("LoadingEffect");
    types.AddComponent<DefaultLoadingBattleScreen>("DefaultLoadingBattleScreen");
    types.AddComponent<Backdrop>("Backdrop");
}

void RegisterMainMenu(TypeTable& types) {
    types.AddComponent<DefaultMainMenuScreen>("DefaultMainMenuScreen");
    types.AddOperation("MenuSelect", &DefaultMainMenuScreen::MenuSelect);
    types.AddOperation("GoToBiographyScreen", &DefaultMainMenuScreen::GoToBiographyScreen);
    types.AddOperation("DoOpenAgeMsg", &DefaultMainMenuScreen::DoOpenAgeMsg);
    types.AddOperation("InitMenuDisplayModel", &DefaultMainMenuScreen::InitMenuDisplayModel);
    types.AddComponent<GameOpeningMsg>("GameOpeningMsg");
    types.AddOperation("ConfirmBtnDown", &GameOpeningMsg::ConfirmBtnDown);
    types.AddComponent<NewSpinUI>("NewSpinUI");
    types.AddOperation("DoArrowPress", &NewSpinUI::DoArrowPress);
    types.AddComponent<WheelFalloff>("WheelFalloff");
    types.AddComponent<SpinUI>("SpinUI");
    // Takes the direction as a bool and returns false while the last turn is still going, so a
    // caller can tell whether its press counted.
    types.AddOperation("GetSelectOnUp", &SpinUI::GetSelectOnUp);
    types.AddComponent<SpinningBackGround>("SpinningBackGround");
    types.AddComponent<URLController>("URLController");
    // Takes a position in _Urls, counted from 0, while the two operations after it take no
    // argument.
    types.AddOperation("DoLinkUrl", &URLController::DoLinkUrl);
    types.AddOperation("OpenGameHub", &URLController::OpenGameHub);
    types.AddOperation("OpenGameDetail", &URLController::OpenGameDetail);
}

}  // namespace

// A new group has to be called from here, since the groups are local to this code and cannot be
// reached from elsewhere.
void RegisterMenuTypes(TypeTable& types) {
    RegisterFlow(types);
    RegisterLaunchScreens(types);
    RegisterMainMenu(types);
}
