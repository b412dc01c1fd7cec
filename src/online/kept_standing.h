/// The room's answer to a fighter that takes over how a watched match stands.
#pragma once

class WatchedMatch;

namespace Kordo {

/// Reads and forgets what `NetworkMgr` kept when this spectator joined.
WatchedMatch& RoomKeptStanding();

}  // namespace Kordo
