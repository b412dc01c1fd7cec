/*
 * Launches the input layer as desktop, touch and console and checks which player and action a key,
 * a pad or a control on the screen reaches. The expected texts are those of Held, taken while the
 * control is down. Pads and stored preferences outlast a launch, so some tests launch twice to see
 * what was kept. The later tests turn to the stored button numbers and to telling joysticks apart
 * by name.
 */
#include "foundation/player_prefs_mgr.h"
#include "input/input_fixture.h"

namespace {

using Profiles = InputTest;

TEST_F(Profiles, TwoPlayersShareOneKeyboard) {
    Launch();
    const std::pair<KeyCode, const char*> cases[] = {
        {KeyCode::A, "1:Left"},
        {KeyCode::W, "1:Up"},
        {KeyCode::T, "1:Button1"},
        {KeyCode::H, "1:Button5"},
        {KeyCode::G, "1:Button4"},
        {KeyCode::Q, "1:Start"},
        {KeyCode::RightArrow, "2:Right"},
        {KeyCode::DownArrow, "2:Down"},
        {KeyCode::Alpha9, "2:Button2"},
        {KeyCode::Space, "2:Start"},
        {KeyCode::Z, ""},
    };
    for (const auto& [key, held] : cases) EXPECT_EQ(Tap(key), held) << KeyName(key);
    // The log also covers the launch, so the shipped inputs must load without a warning too.
    EXPECT_THAT(log.Lines(Log::Level::Warning), testing::IsEmpty());
}

TEST_F(Profiles, PadsDriveTheirPlayersOnEveryPath) {
    // The order of plugging in decides the owner: the first pad is player 1's, the second player
    // 2's.
    const int first = PlugIn(), second = PlugIn();
    const struct {
        Profile profile;
        bool package;
        const char* south;
    } paths[] = {{Profile::Desktop, true, "2:Button1"},
                 {Profile::Desktop, false, "2:Button4"},
                 {Profile::Console, true, "2:Button1"}};
    for (const auto& path : paths) {
        Launch(path.profile, path.package);
        // Without the package the pad is read as a raw joystick with bindings of its own, where
        // the same button means Button4.
        EXPECT_EQ(Tap(second, PadButton::South), path.south);
        EXPECT_EQ(Tap(first, PadButton::Start), "1:Start");
        EXPECT_EQ(Tap(first, PadButton::DpadDown), "1:Down");
        EXPECT_EQ(Push(second, PadAxis::LeftY, 0.9f), "2:Up");
        EXPECT_EQ(Push(first, PadAxis::LeftX, -0.9f), "1:Left");
        // A push of 0.2 stays within the dead zone, while 0.9 above counts as a full direction.
        EXPECT_EQ(Push(first, PadAxis::LeftX, 0.2f), "");
    }
    // The console was the last path of the loop and is still in force.
    EXPECT_EQ(Tap(KeyCode::T), "") << "a console has no keyboard";
}

TEST_F(Profiles, OnlyTheScreenReachesTheGameUnderTouch) {
    const int pad = PlugIn();
    Launch(Profile::Touch);
    EXPECT_EQ(Tap(KeyCode::T), "");
    EXPECT_EQ(Tap(pad, PadButton::South), "");
    EXPECT_EQ(During([](bool down) { Devices::Feed::VirtualButton("Button5", down); }), "1:Button5");
    EXPECT_EQ(During([](bool down) { Devices::Feed::VirtualButton("Pause", down); }), "1:Start");
    EXPECT_EQ(During([](bool down) { Devices::Feed::VirtualAxis("Horizontal", down ? -0.5f : 0); }), "1:Left");
    // Half way is where an axis on the screen begins to count: 0.5 gave a direction above, 0.49
    // gives none.
    EXPECT_EQ(During([](bool down) { Devices::Feed::VirtualAxis("Vertical", down ? 0.49f : 0); }), "");
    // Unlike T, Escape gets through under touch, as the cancel button.
    EXPECT_EQ(Tap(KeyCode::Escape), "1:Button4");
}

TEST_F(Profiles, TheBackButtonIsOnePressOfCancelInEach) {
    for (Profile profile : {Profile::Desktop, Profile::Touch, Profile::Console}) {
        Launch(profile);
        // Set once and not cleared here: the first step has to use it up, or the second would
        // still hold the button.
        CMobileInput::BackBtnPress = true;
        Step();
        EXPECT_TRUE(controllers[0]->GetButtonDown(Kordo::config->inputOptions.cancelButton));
        Step();
        EXPECT_EQ(Held(), "");
    }
}

TEST_F(Profiles, ConsoleButtonsTradeNumbersWhileMenusKeepTheirButtons) {
    const int pad = PlugIn();
    Launch(Profile::Console);
    SwitchInput::ChangeButton(1, 5);
    // Start cannot be traded, so the wait goes on until South is pressed.
    Tap(pad, PadButton::Start);
    EXPECT_TRUE(SwitchInput::IsChangeButton());
    Tap(pad, PadButton::South);
    SwitchInput::SaveButtonNo(0);

    // Puts the defaults back in memory, so the trade seen after the launch must have come from the
    // store.
    SwitchInput::SetButtonNoDefault(0);
    Launch(Profile::Console);
    EXPECT_EQ(Tap(pad, PadButton::South), "1:Button5");
    // South took number 5, and West, which had it, got South's number 1 in exchange, so no number
    // is lost.
    EXPECT_EQ(Tap(pad, PadButton::West), "1:Button1");
    // South now reports Button5, so a menu that wants Button1 must look for Button5 to keep the
    // same button under the thumb. Player 2 traded nothing and keeps Button1.
    EXPECT_EQ(SwitchInput::MenuButton(1, ButtonPress::Button1), ButtonPress::Button5);
    EXPECT_EQ(SwitchInput::MenuButton(2, ButtonPress::Button1), ButtonPress::Button1);
}

TEST_F(Profiles, DamagedButtonNumbersMeanThatPlayersDefaults) {
    Launch();
    // One number is negative, one too large, and Start is a real button that may not stand for a
    // numbered action.
    for (int damaged : {-3, 20, ControllerPackage::Start + 0}) {
        RewiredMgr::SaveButtonNo();
        for (const char* key : {"rewired_button_no0m1", "rewired_button_no1m1"}) {
            // A valid number that is not the default, so the checks below can tell kept numbers
            // from replaced ones.
            PlayerPrefsMgr::SetInt(key, ControllerPackage::Back);
        }
        PlayerPrefsMgr::SetInt("rewired_button_no0m2", damaged);
        RewiredMgr::LoadButtonNo();
        // Button 2 is the damaged one, but button 1 falls back to South as well: one bad number
        // discards all of that player's. The other player keeps his Back.
        EXPECT_EQ(RewiredMgr::GetButtonNo(0, 1), ControllerPackage::South) << damaged;
        EXPECT_EQ(RewiredMgr::GetButtonNo(1, 1), ControllerPackage::Back) << damaged;
    }
}

TEST_F(Profiles, JoysticksAreToldApartByNameAndANewMakeAsksForAReset) {
    // The second name is contained in the first, so a mere search for it would take an Xbox One
    // pad for a PS4 one.
    const std::pair<const char*, JoystickBrand> names[] = {{"Xbox One Wireless Controller", JoystickBrand::XboxOne},
                                                           {"Wireless Controller", JoystickBrand::PS4},
                                                           {"USB_Gamepad", JoystickBrand::BigGamePad},
                                                           {"Generic X-Box pad", JoystickBrand::Other},
                                                           {"", JoystickBrand::None}};
    for (const auto& [name, brand] : names) EXPECT_EQ(ScanningJoystick::Classify(name), brand) << name;

    PlayerPrefsMgr::SetString("P2JoyStick", "no such make");
    Devices::Feed::ConnectPad({"USB Gamepad", PadFamily::Generic});
    Launch();
    const JoystickDataManager& manager = JoystickDataManager::Instatnce();
    EXPECT_TRUE(manager.resetP1);
    // Player 2 has no pad, so his unknown stored make asks for no reset and he gets the bindings
    // of the default pad below.
    EXPECT_FALSE(manager.resetP2);
    EXPECT_EQ(Keyvane::GetText("P1Button1", Keyvane::SecondarySlot), "Joystick1Button0");
    EXPECT_EQ(Keyvane::GetText("P2Button1", Keyvane::SecondarySlot), "Joystick2Button2");
    Launch();
    // The launch before stored the new make, so the same pad is no longer news.
    EXPECT_FALSE(manager.resetP1);
}

}  // namespace
