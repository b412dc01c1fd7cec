/// The frame loop's answers to the folders below the netcode.
#pragma once

class FrameLoopStatus;

namespace Kordo {

/// Reads the loop that is made with the manager's kept object; before it exists, answers as a game without a loop.
const FrameLoopStatus& FluxCapacitorStatus();

}  // namespace Kordo
