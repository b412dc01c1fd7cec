/*
 * Switches between screens made from small YAML templates and checks what the camera fade, the
 * input locks and the screen's own setup do on the way. Templates are put into the slots of the
 * global configuration, a Kordo call starts the switch, and StepFade then drives the overlay by
 * hand until the new screen is due. The fade and the current screen are global state, which the
 * helpers Cover and Current read. The last test uses no fixture, because it needs the menu flow to
 * be absent.
 */
#include "core/camera_fade.h"
#include "core/players.h"
#include "core/seams/screen_flow.h"
#include "core/subsystems.h"
#include "platform/content/content.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/button.h"
#include "screen_fixture.h"
#include "screens/flow/flow_seam.h"
#include "screens/screen_kinds.h"
#include "screens/starters.h"
#include "screens/widgets/audio_options.h"

namespace {

class ScreenSwitch : public ScreenTest {
protected:
    static KordoScreen* MakeTemplate(const std::string& name, const std::string& yaml = "KordoScreen: {}") {
        // Registers the YAML as content first, since the template is loaded by that name. The
        // result is the template's own component, not an instance on the canvas.
        Content::AddYaml("test/" + name, "asset: Template\n" + yaml);
        return Content::LoadTemplate("test/" + name)->Get<KordoScreen>();
    }

    void StepFade(int steps) {
        for (int i = 0; i < steps; ++i) {
            // Looked up again in every round, because a fade may remove its overlay, or a callback
            // may start another, in the middle of the loop.
            if (CameraFade::mInstance) CameraFade::mInstance->DoFixedUpdate();
            RunFrames(1);
        }
    }
    // No overlay counts as fully clear.
    static float Cover() { return CameraFade::mInstance ? CameraFade::mInstance->m_CurrentScreenOverlayColor.a : 0; }
    static std::string Current() { return Kordo::currentScreen ? Kordo::currentScreen->Object().name : "none"; }

    GameGUI& screens = Kordo::config->gameGUI;
};

}  // namespace

TEST_F(ScreenSwitch, ScreensChangeBehindTheFadeAndOnlyTheLaterOfTwoSwitchesHappens) {
    screens.optionsScreen = MakeTemplate("Options");
    screens.creditsScreen = MakeTemplate("Credits");
    screens.arcadeContinueScreen = MakeTemplate("Continue");
    Kordo::StartArcadeContinueScreen();
    EXPECT_EQ(Current(), "Continue");

    // The credits fade is 10 steps old when the options switch replaces it. Cover is 0.5 after 30
    // further steps, so the later fade starts from clear; going on from the first would give about
    // 0.67.
    Kordo::StartCreditsScreen();
    StepFade(10);
    Kordo::StartOptionsScreen();
    StepFade(30);
    EXPECT_NEAR(Cover(), 0.5f, 0.01f);
    // After 59 steps the old screen is still there and events are off. Two more steps pass the
    // full cover at about 60: the screen has changed, events are back, and the overlay is still
    // nearly opaque.
    StepFade(29);
    EXPECT_EQ(Current(), "Continue");
    EXPECT_FALSE(events->IsEnabled());

    StepFade(2);
    EXPECT_EQ(Current(), "Options");
    EXPECT_GT(Cover(), 0.95f);
    EXPECT_TRUE(events->IsEnabled());
    // The old screen has left the canvas, so the two are not stacked.
    EXPECT_EQ(canvas->Children().size(), 1u);
    // Uncovering takes as long as covering, and then removes the overlay object.
    StepFade(61);
    EXPECT_EQ(SceneObject::Find("CameraFade"), nullptr);
}

TEST_F(ScreenSwitch, AMissingTemplateIsLoggedAndFallsBack) {
    // The slot wants the derived type, while the helper returns the base.
    screens.mainMenuScreen = dynamic_cast<MainMenuScreen*>(MakeTemplate("Menu", "MainMenuScreen: {}"));
    // A fade time of 0 switches within the call, so no StepFade is needed before the checks.
    Kordo::StartOptionsScreen(0);
    EXPECT_EQ(log.Count("Options Screen not found! Make sure you have set the prefab correctly"), 1);
    EXPECT_EQ(Current(), "Menu");

    screens.connectionLostScreen = MakeTemplate("Lost");
    // The main menu is the current screen, so this variant does nothing and logs nothing. The
    // plain call below does log, and it leads back to the menu even though a template for the lost
    // connection is set.
    Kordo::StartConnectionLostScreenIfMainMenuNotLoaded(0);
    EXPECT_EQ(log.Count("Network Addon not found!"), 0);
    Kordo::StartConnectionLostScreen(0);
    EXPECT_EQ(log.Count("Network Addon not found!"), 1);
    EXPECT_EQ(Current(), "Menu");
}

TEST_F(ScreenSwitch, AFadeStartedInACallbackRunsAndADroppedOneSaysSo) {
    std::string heard;
    // The word is copied into the action, while heard is shared, so the string shows the order of
    // the callbacks.
    const auto say = [&](const char* word) -> Action { return [&heard, word] { heard += word; }; };
    // The first fade is replaced at once, which calls its second action and not its first. The
    // replacing fade finishes and starts a third from its own callback; that one must survive the
    // end of its parent, and its finish adds "covered".
    CameraFade::StartAlphaFade(Color::Black(), false, 1, 0, say("never "), say("dropped "));
    CameraFade::StartAlphaFade(Color::Black(), true, 0.1f, 0, [&] {
        CameraFade::StartAlphaFade(Color::Black(), false, 0.1f, 0, say("covered"), say("never"));
    });
    StepFade(20);
    EXPECT_EQ(heard, "dropped covered");
    EXPECT_FALSE(CameraFade::IsFadeing());
    // A fade out leaves its overlay standing at full cover.
    EXPECT_EQ(Cover(), 1);
}

TEST_F(ScreenSwitch, OnlyAFadeInThatEndsOnTheClearColourRemovesTheOverlay) {
    const struct {
        Color from;
        bool isRemoved;
    } cases[] = {{Color::Black(), true}, {Color::White(), false}, {{0, 0, 0.5f, 0.5f}, false}};
    // All three end at alpha 0. Black has then become the clear colour, while white and half blue
    // keep their colour parts, so their overlay stays. The blue part, 0, 1 or 0.5, tells the cases
    // apart in a failure.
    for (const auto& c : cases) {
        CameraFade::StartAlphaFade(c.from, true, 0.1f);
        StepFade(10);
        EXPECT_FALSE(CameraFade::IsFadeing());
        EXPECT_EQ(Cover(), 0) << c.from.b;
        EXPECT_EQ(SceneObject::Find("CameraFade") == nullptr, c.isRemoved) << c.from.b;
        // Each case starts without an overlay.
        if (CameraFade::mInstance) CameraFade::mInstance->Die();
        StepFade(1);
    }
}

TEST_F(ScreenSwitch, AMessageDuringAFadeStaysOperableAndThenGivesTheLocksBack) {
    // Set before the fade, so that the end shows the earlier value being given back and not merely
    // a reset.
    Kordo::IsLockInput = true;
    Kordo::FadeOutToSwitch(1, [] {});
    // Halfway through the cover of about 60 steps, while the fade has events disabled.
    StepFade(30);
    SceneObject* message = Show("FadeBypass: {}\nRect: {size: 100}\nButton: {onClick: $ SetActive false}");
    EXPECT_FALSE(Kordo::IsLockInput);

    // The click lands only if the message has opened the events for itself. Hiding it restores
    // both locks: the flag set above and the disabled events of the fade that is still under way.
    Click(Vector2(message->Position()));
    EXPECT_FALSE(message->IsActive());
    EXPECT_TRUE(Kordo::IsLockInput);
    EXPECT_FALSE(events->IsEnabled());
}

TEST_F(ScreenSwitch, AShownScreenTakesItsTextsFromTheTableAndKeepsThoseWithoutARow) {
    // Index 301 has a row and 99999 has none, so B keeps its authored text. The third entry names
    // no text object and must be passed over without harm.
    Kordo::ShowScreen(MakeTemplate("Texts", R"(KordoScreen:
  languageText: [{textObj: ./A, langaueIndex: 301}, {textObj: ./B, langaueIndex: 99999}, {langaueIndex: 301}]
  languageString: {ID: word@1, langaueIndex: 300}
children: {A: {Text: {}}, B: {Text: {text: Authored}}})"));
    RunFrames(1);
    EXPECT_EQ(Get<Text>("A").text, "Back");
    EXPECT_EQ(Get<Text>("B").text, "Authored");

    std::string words[] = {"a", "b"};
    // The ID word@1 addresses entry 1 of the set called "word", so "b" becomes "Confirm" and "a"
    // stays.
    Kordo::currentScreen->ChangeStringLanguage("word", words);
    EXPECT_EQ(words[0] + words[1], "aConfirm");
}

TEST_F(ScreenSwitch, AudioRowsAreBuiltFromTheFirstAndEachChangesItsOwnValue) {
    const SceneObject* list = Show(R"(AudioOptionsController:
  SettingOptionPrefab: ./Row
  BackBtn: ./Back
  SettingOptions: [{DefaultSetting: 3, OptionLimit: -1}, {audioOptionType: SFXVol, DefaultSetting: 9, OptionLimit: -1}]
children:
  Back: {AudioOptionGroup: {isBackBtn: true}, active: false}
  Row: {AudioOptionGroup: {Content: ., RightBtn: .}, Text: {}, Button: {}})");
    const auto& rows = list->Get<AudioOptionsController>()->AudioOptions;
    // Two settings and the back row make three.
    ASSERT_EQ(rows.size(), 3u);
    // Two clicks from 9 stop at 10, while the first row keeps its 3.
    for (int press = 0; press < 2; ++press) rows[1]->RightBtn->Click();
    EXPECT_EQ(rows[0]->Content->text + " " + rows[1]->Content->text, "3 10");
    // The back row has to come after the rows that were built, so it must be the last child.
    EXPECT_EQ(list->Children().back(), &rows[2]->Object());
}

namespace {

// The room may ask the menus before the full configuration has made them.
TEST(ScreenFlowSeam, BeforeTheMenuFlowExistsItsRequestsDoNothingAndItsQuestionsFindNoMenus) {
    Kordo::InstallFlowSeam();
    // The whole test rests on this: with a menu flow present the calls below would have something
    // to act on.
    ASSERT_FALSE(Kordo::processControlConfig);
    ScreenFlow& flow = Kordo::Flow();
    flow.SetFightMode(FightMode::PVP);
    flow.MenuSelection(MenuOptions::Network);
    flow.setRoundTime(3, 60);
    flow.DoCancel();
    flow.ResetAllStatus();
    flow.DestroyNetworkScreen();
    flow.ChkDestroyNetworkScreen();
    flow.DestroyOptionSettingScreen();
    flow.DestroyScreen();
    // Questions still need an answer without menus: the status reads as Menu, and the template is
    // null.
    EXPECT_EQ(flow.ProcessStatus(), NowProcessStatus::Menu);
    EXPECT_EQ(flow.RoomStatusScreenTemplate(), nullptr);
}

}  // namespace
