/*
 * Charts a small move list and compares the title, inputs and marks of each charted move as one
 * line of text. The sample mixes moves that belong on the picture with two that do not.
 */
#include "bake/moves/move_list_picture.h"

#include <gmock/gmock.h>

#include "platform/base/strings.h"

namespace {

TEST(MoveListPicture, ChartsWhatAPlayerCanStartAndMustBeToldOf) {
    std::string error;
    const std::optional<Node> moveList = ParseYaml(R"(
moves:
  StandLight: {group: Light, buttonExecution: Button1}
  Dash: {buttonSequence: Foward, buttonExecution: Foward}
  SuperPalm: {group: Super, buttonSequence: [Down, Foward], buttonExecution: Button4, gaugeUsage: 100}
  RageGrip: {group: Super, buttonExecution: Button4, gaugeUsage: 0, RageUsage: 100, TriggerOnRage: true}
  FlameWave: {group: Special}
  ShieldRam: {group: Special, chargeMove: true, buttonSequence: [Back, Foward], buttonExecution: Button2}
  DiveKick:
    group: Special
    stances: Stance2
    buttonExecution: Button5
    selfConditions: {possibleMoveStates: [{possibleState: StraightJump}, {possibleState: BackJump}]}
)",
                                                   "moves.yaml", error);
    ASSERT_TRUE(moveList) << error;

    std::vector<std::string> lines;
    for (const bake::ChartedMove& move : bake::ChartMoves(*moveList)) {
        lines.push_back(move.title + ": " + Join(move.inputs, " ") + " | " + Join(move.marks, " "));
    }
    // StandLight, a plain button, and FlameWave, which has no input, are left out. Specials come
    // first, then supers, then Dash without a group, whatever the order in the file. RageGrip uses
    // 0 gauge and so gets no Gauge mark, and the jump states of DiveKick become Air.
    EXPECT_THAT(lines,
                testing::ElementsAre("SHIELD RAM: Back Hold Foward Plus Button2 | ", "DIVE KICK: Button5 | Stance2 Air",
                                     "SUPER PALM: Down Foward Plus Button4 | Gauge", "RAGE GRIP: Button4 | Raging",
                                     "DASH: Foward Foward | "));
}

}  // namespace
