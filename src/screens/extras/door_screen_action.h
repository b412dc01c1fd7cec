/// The stage scripts' verb that works a door over the screen.
#pragma once

class StageBuilder;

/// Registers "SwitchUIScreen": it starts the door screen that "ScreenName" names, and waits until that is done.
void AddDoorScreenAction(StageBuilder& builder);
