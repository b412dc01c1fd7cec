/*
 * Changes bindings as a player would, then launches again to see what was stored and for whom.
 * Keyvane::ChangeKey opens a scan, the next acceptable control ends it, and Keyvane::scanning
 * tells whether it still waits. A binding has a first slot, which holds the key, and a secondary
 * one for the pad. Pads are read through the package or as raw joysticks, by Launch's second
 * argument, and the two store their changes differently. The later tests damage or edit the stored
 * records and check that the rest still loads.
 */
#include "foundation/player_prefs_mgr.h"
#include "input/input_fixture.h"
#include "input/player_controllers.h"
#include "platform/base/strings.h"
#include "screens/settings/controls/input_sub_setting.h"

namespace {

using Keyvane::SecondarySlot;
using Rebinding = InputTest;

TEST_F(Rebinding, AScanTakesFreeKeysSwapsOwnOnesAndRefusesTheOpponents) {
    Launch();
    int changes = 0;
    Keyvane::OnKeyChanged.Subscribe([&] { ++changes; });

    Keyvane::ChangeKey("P1Button1");
    // Escape cannot be bound and 8 is player 2's Button1, so both leave the scan open.
    Tap(KeyCode::Escape);
    Tap(KeyCode::Alpha8);
    EXPECT_EQ(Keyvane::GetText("P1Button1"), ". . .");
    // Y is player 1's own Button2, so the two actions swap keys and T moves to Button2.
    Tap(KeyCode::Y);
    EXPECT_FALSE(Keyvane::scanning);

    // The scan asks for the secondary slot, but a key goes to the first one all the same: Z
    // replaces A, which does nothing at the end.
    Keyvane::ChangeKey("P1Left", SecondarySlot);
    Tap(KeyCode::Z);
    // The swap counts as one change although two bindings moved, and the refused keys count as
    // none.
    EXPECT_EQ(changes, 2);

    Launch();
    EXPECT_EQ(Tap(KeyCode::Y), "1:Button1");
    EXPECT_EQ(Tap(KeyCode::T), "1:Button2");
    EXPECT_EQ(Tap(KeyCode::Alpha8), "2:Button1");
    EXPECT_EQ(Tap(KeyCode::Z), "1:Left");
    EXPECT_EQ(Tap(KeyCode::A), "");
}

TEST_F(Rebinding, AResetReachesOnePlayerOnly) {
    Launch();
    for (const auto& [name, key] : {std::pair{"P1Start", KeyCode::Z}, {"P2Start", KeyCode::X}}) {
        Keyvane::ChangeKey(name);
        Tap(key);
    }
    // Goes by the text in the input's name, so Z stays with player 1 while X gives way to the
    // default Space.
    Keyvane::ResetInputsByContains("P2");
    Launch();
    EXPECT_EQ(Tap(KeyCode::Z), "1:Start");
    EXPECT_EQ(Tap(KeyCode::Space), "2:Start");
}

TEST_F(Rebinding, ThePackageTradesActionsAndKeepsThemOnceSaved) {
    const int pad = PlugIn();
    Launch();
    RewiredMgr::ChangeButton(1, 1);
    // Both waits are open for the same action: RewiredMgr's for the package's pad and Keyvane's
    // for a key. The pad button has to end this one too.
    Keyvane::ChangeKey("P1Button1");
    Push(pad, PadAxis::LeftX, 1);
    EXPECT_TRUE(Keyvane::scanning) << "a stick is no button";
    Tap(pad, PadButton::West);
    EXPECT_FALSE(Keyvane::scanning);
    RewiredMgr::SaveButtonNo(0);

    // Clears the trade from memory, so what the launch brings back was stored.
    RewiredMgr::SetButtonNoDefault(0);
    Launch();
    EXPECT_EQ(Tap(pad, PadButton::West), "1:Button1");
    EXPECT_EQ(Tap(pad, PadButton::South), "1:Button5");
    RewiredMgr::isExchanged = true;
    // The first pad now plays for player 2. The trade belongs to player 1 and not to the pad, so
    // South is Button1 again.
    EXPECT_EQ(Tap(pad, PadButton::South), "2:Button1");
}

TEST_F(Rebinding, RawJoysticksBindButtonsAndTriggersOfTheOwnPadOnly) {
    const int first = PlugIn(), second = PlugIn();
    Launch(Profile::Desktop, false);
    Keyvane::ChangeKey("P1Button1");
    // The three tries that follow are refused: a button and a stick of the opponent's pad, then
    // the left stick of the own pad, which is for moving.
    Tap(second, PadButton::Back);
    Push(second, PadAxis::RightX, 1);
    Push(first, PadAxis::LeftY, 1);
    EXPECT_TRUE(Keyvane::scanning);
    Push(first, PadAxis::RightTrigger, 1);
    Keyvane::ChangeKey("P1Button2");
    Tap(first, PadButton::Back);

    Launch(Profile::Desktop, false);
    EXPECT_EQ(Keyvane::GetText("P1Button1", SecondarySlot), "Joy1 Axis 10+");
    EXPECT_EQ(Push(first, PadAxis::RightTrigger, 1), "1:Button1");
    EXPECT_EQ(Tap(first, PadButton::Back), "1:Button2");
    // The trigger went into the secondary slot, so the key in the first one still works.
    EXPECT_EQ(Tap(KeyCode::T), "1:Button1");
}

TEST_F(Rebinding, EscapeHeldStopsKeysButNotAPadAxisWhichTakesThePadsSlot) {
    const int pad = PlugIn();
    Launch(Profile::Desktop, false);
    Keyvane::ChangeKey("P1Button1");
    Devices::Feed::Key(KeyCode::Escape, true);
    // While Escape is down a key does not end the scan, but the trigger below does.
    Tap(KeyCode::Z);
    EXPECT_TRUE(Keyvane::scanning);
    Push(pad, PadAxis::RightTrigger, 1);
    Devices::Feed::Key(KeyCode::Escape, false);
    Step();
    EXPECT_FALSE(Keyvane::scanning);
    EXPECT_EQ(Keyvane::GetText("P1Button1"), "T");
    EXPECT_EQ(Keyvane::GetText("P1Button1", SecondarySlot), "Joy1 Axis 10+");
}

TEST_F(Rebinding, AnExchangeSwapsUnlikePadsAndIsNotStored) {
    const int stickless = Devices::Feed::ConnectPad({"USB Gamepad", PadFamily::Generic});
    const int common = PlugIn();
    Launch(Profile::Desktop, false);
    // The pads have different layouts, so each must bring its own bindings along to the other
    // player; the pad number alone would not do.
    Keyvane::DoExchangePlayerJoyStick();
    EXPECT_EQ(Tap(common, PadButton::Start), "1:Start");
    EXPECT_EQ(Push(common, PadAxis::LeftX, 1), "1:Right");
    EXPECT_EQ(Push(stickless, PadAxis::LeftX, 1), "2:Right");
    // The exchange concerns pads only, and the keyboard stays as it was.
    EXPECT_EQ(Tap(KeyCode::T), "1:Button1");

    Keyvane::ChangeKey("P1Button1");
    // This pad is player 2's while the exchange lasts, so player 1's scan does not take it.
    Push(stickless, PadAxis::RightX, 1);
    EXPECT_TRUE(Keyvane::scanning);
    Push(common, PadAxis::RightX, 1);
    EXPECT_FALSE(Keyvane::scanning);

    Launch(Profile::Desktop, false);
    EXPECT_EQ(Tap(common, PadButton::Start), "2:Start");
    EXPECT_EQ(Push(common, PadAxis::LeftX, 1), "2:Right");
    // The binding was made for player 1 during the exchange but went with the pad, which is player
    // 2's again after the launch.
    EXPECT_EQ(Push(common, PadAxis::RightX, 1), "2:Button1");
}

TEST_F(Rebinding, AConsoleRowAsksForItsButtonsNumberHoweverManyInputsComeBefore) {
    // A pad without a stick gives player 1 fewer inputs, which moves all of player 2's.
    for (const char* storedPad : {"Xbox360", "BigGamePad"}) {
        // Drops the inputs of the pad before, so that the launch builds the list anew for the
        // stored one.
        Keyvane::Clear();
        PlayerPrefsMgr::SetString("P1JoyStick", storedPad);
        Launch(Profile::Console);
        for (const int player : {1, 2}) {
            for (const RemappableInput& input : RemappableInputs) {
                const std::string name = fmt::format("P{}{}", player, input.name);
                auto* row = SceneObject::Create("Row")->Add<InputSubSetting>();
                row->Init(player, Keyvane::PositionOf(name), input, nullptr, nullptr, nullptr);
                const int number = row->GetInputDataIndexToButtonNo();
                if (std::string_view(input.name).starts_with("Button")) {
                    // The digit follows the six letters of "Button", so "Button3" must give 3
                    // whatever the row's position in the list.
                    EXPECT_EQ(number, input.name[6] - '0') << name << " with " << storedPad;
                } else {
                    EXPECT_GE(number, SwitchInput::MaxButtonNum) << name << " is no console button";
                }
            }
        }
    }
}

TEST_F(Rebinding, AStoredPadThatIsNoMakeGivesTheDefaultPadsBindings) {
    PlayerPrefsMgr::SetString("P1JoyStick", "Gamecube");
    Launch(Profile::Desktop, false);
    EXPECT_EQ(Keyvane::GetText("P1Button1", SecondarySlot), "Joystick1Button2");
    EXPECT_EQ(log.Count("Joystick Default data loading error"), 1);
}

TEST_F(Rebinding, MalformedRecordsLeaveTheDefaults) {
    const std::pair<const char*, const char*> damages[] = {
        {"Keyvane_inp", "Z*"},           {"Keyvane_descr", ""},        {"Keyvane_alt_modifierStr", "#*#*"},
        {"Keyvane_indAxDead", "big*"},   {"Keyvane_indAxDead", "-5*"}, {"Keyvane_saveCals", "7*"},
        {"Keyvane_calsVals", "a*b*c#d"},
    };
    for (const auto& [key, text] : damages) {
        Launch();
        // Wipes out the damage of the case before, so a failure points to the one record named.
        Keyvane::ResetInputs();
        PlayerPrefsMgr::SetString(key, text);
        Launch();
        EXPECT_EQ(Tap(KeyCode::T), "1:Button1") << key;
        EXPECT_EQ(Tap(KeyCode::D), "1:Right") << key;
    }
}

TEST_F(Rebinding, StoredKeysGoByName) {
    Launch();
    Keyvane::CustomSetKey(1, "P1Button2", "Y", "Joystick5Button19");
    EXPECT_THAT(PlayerPrefsMgr::GetString("Keyvane_descr"), testing::StartsWith("P1Button1*P1Button2*"));
    // The entries follow the order of the names, each closed by a star, so this spoils the key of
    // Button1 and leaves its neighbor's.
    PlayerPrefsMgr::SetString("Keyvane_inp", ReplaceAll(PlayerPrefsMgr::GetString("Keyvane_inp"), "T*Y*", "Tee*Y*"));
    Launch();
    // An unknown key name costs that one binding. The entries after it keep their places.
    EXPECT_EQ(Keyvane::GetText("P1Button1"), "None");
    EXPECT_EQ(Keyvane::GetText("P1Button2", SecondarySlot), "Joystick5Button19");
    EXPECT_EQ(log.Count("Keyvane error: Tee is not a valid input."), 1);
}

TEST_F(Rebinding, TheAxisSettingsOfEveryInputOutlastARestart) {
    Launch();
    // Player 2's stick comes last, beyond as many inputs as there are axes.
    Keyvane::SetAxisSensitivity("P2JoyStickCrossVertical", 2.5f);
    Keyvane::SetAxisDeadzone("P1KeyboardHorizontal", 0.5f);
    Launch();
    // Both values are exact in binary, so they can be compared for equality after being stored.
    EXPECT_EQ(Keyvane::GetAxisSensitivity("P2JoyStickCrossVertical"), 2.5f);
    EXPECT_EQ(Keyvane::GetAxisDeadzone("P1KeyboardHorizontal"), 0.5f);
}

TEST_F(Rebinding, AModifierSeparatesTwoInputsOnOneKey) {
    Launch();
    // Makes the shift key part of a combination, so the scan below does not take it as the new key
    // itself.
    Keyvane::AddModifier(KeyCode::LeftShift);
    Keyvane::ChangeKey("P1Button3");
    Devices::Feed::Key(KeyCode::LeftShift, true);
    Step();
    Tap(KeyCode::T);
    EXPECT_EQ(Keyvane::GetText("P1Button3"), "LeftShift + T");
    // Only the input with the modifier answers, although plain T is still bound to Button1.
    EXPECT_EQ(Tap(KeyCode::T), "1:Button3");
    Devices::Feed::Key(KeyCode::LeftShift, false);
    EXPECT_EQ(Tap(KeyCode::T), "1:Button1");
}

}  // namespace
