/// A player of the story: the way through its screens.
#pragma once

#include <string>

#include "core/menu_flow.h"
#include "platform/scene/scene_object.h"
#include "sim/player.h"

// Each step first reaches its screen and gives false if it can't, so a test can chain steps and
// stop at the first that fails.
class StoryPlayer : public Player {
public:
    StoryPlayer(GameDriver& driver, Hands device) : Player(driver, device), game(driver), hands(device) {}

    // The order is that of the screens: `&&` makes no choice on a screen that was not reached.
    bool Begin(int character) {
        return ReachMainMenu() && OpenMode(MenuOptions::Arcade) && Reach("StoryDifficulty") && Confirm("Easy") &&
               Reach("CharacterSelection") && ChooseFighter(1, character);
    }

    bool Skip(const std::string& screen) {
        if (!Reach(screen)) return false;
        if (hands == Hands::Pointer) return game.Click("Hints/Skip");
        PressStart();
        return true;
    }

    bool ReadConversation() {
        // Bounds the reading to 20 presses, a second of play after each, so a conversation that
        // never closes gives false instead of an endless loop.
        constexpr int MostPresses = 20;
        if (!Reach("ConversationScreen")) return false;
        for (int press = 0; press < MostPresses && SceneObject::Find("ConversationScreen"); ++press) {
            Confirm("Words");
            game.RunSeconds(1);
        }
        return !SceneObject::Find("ConversationScreen");
    }

    bool Accept(const std::string& panel) { return Reach(panel) && Confirm("Accept"); }
    // Unlike `Accept`, it has to move the choice before it confirms.
    bool Decline(const std::string& panel) {
        if (!Reach(panel)) return false;
        Move(1, 0);
        return Confirm("Decline");
    }

private:
    GameDriver& game;
    const Hands hands;
};
