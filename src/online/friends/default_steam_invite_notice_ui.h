/// The main menu's notice of a friend's invitation.
#pragma once

#include "screens/kordo_screen.h"

class SteamInviteNoticeUI : public KordoScreen {};

class DefaultSteamInviteNoticeUI : public SteamInviteNoticeUI {};
