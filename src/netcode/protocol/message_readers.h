/// The readers of the messages, by kind. By the time one runs, the sender has been checked for its role. It reads every
/// field before it changes anything, so a malformed or out-of-range message has no effect at all.
/// The frame loop's own readers are here; those of the kinds that the room and the screens act on live with them and
/// are installed at start-up. Until a kind's reader is installed, its messages are dropped.
#pragma once

#include "netcode/protocol/network_message.h"

namespace SendRevMessage {

using MessageReader = void (*)(WireReader& reader);

/// Stays installed for the rest of the run. The dispatch still checks the sender's role first.
void InstallReader(NetworkMessageType kind, MessageReader reader);

// The frame loop (loop_readers.cpp)
void _RevPingTest(WireReader& reader);
void _RevMsg(WireReader& reader);
void _RevInputMsg(WireReader& reader, NetworkMessageType aKind);
void _RevInputCount(WireReader& reader);
void _RevSkipIntro(WireReader& reader);
void _RevWinLoseState(WireReader& reader);
void _RevInputAllMsg(WireReader& reader);

}  // namespace SendRevMessage
