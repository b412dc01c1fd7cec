/*
 * Feeds keys to the two players' controllers and checks what comes out when a computer takes over
 * a side, when control is withdrawn and when an online match borrows an input source. The last
 * test enters button sequences into CheatsHiddenCharacter, next to a small selection screen that
 * records which player it was asked to pick for.
 */
#include "core/battle_flow.h"
#include "input/cheats_hidden_character.h"
#include "input/input_fixture.h"

namespace {

using Controller = InputTest;

class AlwaysHeavy : public AbstractInputController {
public:
    // Ignores the devices, so a Button2 while T is tapped can only come from the computer's side.
    InputEvents ReadInput(InputReferences* reference) override {
        return InputEvents(reference->engineRelatedButton == ButtonPress::Button2);
    }
};

TEST_F(Controller, AComputersSideTakesOnlyStartFromTheHumanDuringAFight) {
    Launch();
    controllers[0]->SetCpuController(controllers[0]->Object().Add<AlwaysHeavy>());
    controllers[0]->isCPU = true;
    // Outside a fight the human still steers the computer's side, as in menus.
    EXPECT_EQ(Tap(KeyCode::T), "1:Button1");

    Kordo::gameRunning = true;
    Kordo::PlayTimer();
    EXPECT_EQ(Tap(KeyCode::T), "1:Button2");
    EXPECT_EQ(Tap(KeyCode::Q), "1:Button2 1:Start");
}

TEST_F(Controller, LosingControlLetsGoOfWhatWasHeld) {
    Launch();
    Devices::Feed::Key(KeyCode::LeftArrow, true);
    Step();
    controllers[1]->cannotControl = true;
    Step();
    // The arrow key is still down, so the release comes from the lost control and not from the
    // device.
    EXPECT_EQ(Held(), "");
}

TEST_F(Controller, SourcesLentToAnOnlineMatchGetTheirNumberBack) {
    Launch();
    auto* online = SceneObject::Create("Online")->Add<KordoController>();
    online->SetHumanController(controllers[0]->humanController());
    // Both controllers now share one source, and this numbers it 2. Controller 0 has to set it
    // back to 1 in its own step.
    online->SetPlayer(2);
    Step();
    EXPECT_EQ(controllers[0]->humanController()->player(), 1);
}

class Selection : public Component, public HiddenCharacterSelection {
public:
    // Equal to CheatsHoverIndex at first, so the cursor starts on the secret slot.
    int hover = 0;
    std::vector<int> pickedBy;

    int GetHoverIndex(int) const override { return hover; }
    int CheatsHoverIndex() const override { return 0; }
    void TrySelectCharacter(int, int player, bool) override { pickedBy.push_back(player); }
};

TEST_F(Controller, TheHiddenSequenceCountsPerPlayerAndOnlyOnTheSecretSlot) {
    using enum ButtonPress;
    SceneObject* screen = SceneObject::Create("Selection");
    auto* selection = screen->Add<Selection>();
    auto* cheats = screen->Add<CheatsHiddenCharacter>();
    cheats->HiddenCharacterDatas.emplace_back().CheatsKeys = {Button5, Button5, Button2};
    const auto enter = [&](int player, std::initializer_list<ButtonPress> presses) {
        for (ButtonPress press : presses) cheats->MatchCheatsKeys(player, press);
    };

    cheats->EnableCheats(1, true);
    cheats->EnableCheats(2, true);
    enter(1, {Button5, Button2, Button5, Button5});
    // Player 1 has just entered 5 and 5, so this press would complete the sequence if the players
    // shared a count.
    enter(2, {Button2});
    EXPECT_THAT(selection->pickedBy, testing::IsEmpty());
    // The first press completes the 5 and 5 left from before, and the last three form the sequence
    // again, yet one pick is expected.
    enter(1, {Button2, Button5, Button5, Button2});
    EXPECT_THAT(selection->pickedBy, testing::ElementsAre(1));

    selection->hover = 3;
    cheats->EnableCheats(2, false);
    // The cursor is off the secret slot and player 2's cheats are off, so even the full sequence
    // adds no pick.
    enter(2, {Button5, Button5, Button2});
    EXPECT_THAT(selection->pickedBy, testing::ElementsAre(1));
}

}  // namespace
