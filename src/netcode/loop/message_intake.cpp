/*
 * Queues room messages as they arrive and handles them later, at the start of a fixed step. Inputs
 * are appended to the sender's buffer at its next free frame, so arrival order decides the frame
 * numbers. Overrunning the queue or a buffer ends the connection through FailOnOverflow, because a
 * dropped input would shift the ones after it.
 */
#include "core/online_status.h"
#include "netcode/flux_capacitor.h"
#include "netcode/multiplayer_api.h"
#include "netcode/protocol/send_rev_message.h"
#include "netcode/room_link.h"
#include "platform/base/log.h"

namespace {

/// Enough for a whole round of both fighters' inputs, and their histories, to arrive at once.
constexpr std::size_t MaxQueuedMessages = 3 * FluxCapacitor::MaxWaitingInputs;
constexpr std::size_t MaxQueuedBytes = std::size_t{8} * 1024 * 1024;

}  // namespace

void FluxCapacitor::ChkInit() {
    IsNotWaitInput = true;
    // The queue, its byte count and the overflow flag are reset together, since the count must
    // equal the bytes still queued.
    receivedMessages.clear();
    receivedByteCount = 0;
    hasOverflowed = false;
    RemoteNetPlayerStateList.clear();
    PlayerRemoteButton.clear();
    IsGetPlayerRemoteButton.clear();
    IsGetPlayerRemoteReady = false;
}

void FluxCapacitor::SetMultiplayerAPIOnMessage(MultiplayerAPI& api) {
    // Removing the old subscription first keeps a repeated call from delivering each message
    // twice.
    api.OnMessageReceived.Unsubscribe(this);
    api.OnMessageReceived.Subscribe(this, &FluxCapacitor::OnMessageReceived);
}

void FluxCapacitor::OnMessageReceived(const Bytes& bytes) {
    const MultiplayerAPI* api = Kordo::Room().multiplayerAPI();
    if (!api || bytes.empty() || hasOverflowed) return;
    // A total of exactly MaxQueuedBytes still fits. The message that goes over is dropped and
    // later ones are ignored until ChkInit clears the flag; the disconnection itself waits for the
    // next processing step.
    hasOverflowed = receivedMessages.size() >= MaxQueuedMessages || receivedByteCount + bytes.size() > MaxQueuedBytes;
    if (hasOverflowed) return;
    receivedByteCount += bytes.size();
    // The sender is noted with the bytes, because by the time the message is handled the API may
    // have received others.
    receivedMessages.push_back({bytes, api->SendID()});
}

void FluxCapacitor::ProcessReceivedNetworkMessages() {
    if (hasOverflowed) return FailOnOverflow();
    // A handler can add messages, which wait for the next step, or empty the queue.
    for (std::size_t left = receivedMessages.size(); left > 0 && !receivedMessages.empty(); --left) {
        // Taken out and subtracted before it is handled. A handler may call ChkInit, and
        // subtracting after that would wrap the zeroed count.
        const ReceivedMessage message = std::move(receivedMessages.front());
        receivedMessages.pop_front();
        receivedByteCount -= message.bytes.size();
        SendActorID = message.sender;
        SendPlayerNum = Kordo::Room().GetActorPlayerNum(SendActorID);

        // Reading the first byte is valid because empty messages are not queued. A selection that
        // does not parse is dropped.
        if (message.bytes.front() != static_cast<int>(NetworkMessageType::SelectOption)) {
            SendRevMessage::RevMsg(message.bytes);
        } else if (const auto selection = SelectOptionBufferMessage::Parse(message.bytes)) {
            ProcessSelectionOptionMessage(*selection);
        }
    }
}

void FluxCapacitor::ProcessInputBufferMessage(const InputBufferMessageContent& message) {
    if (!IsCanReceivedInput()) return;
    for (const FrameInput& input : message.InputBuffer) ProcessInput(input, SendPlayerNum);
}

void FluxCapacitor::ProcessSelectionOptionMessage(const SelectOptionBufferMessage& message) {
    if (IsNetworkGame() && IsCanReceivedInput()) ProcessInput(FrameInput(message.Data), SendPlayerNum);
}

void FluxCapacitor::ProcessInput(FrameInput frameInput, int sendPlayerNum) {
    // Must come before the lookup, as GetPlayer gives null for other numbers. Slots count from 0
    // and players from 1, so slot 0 is player 1.
    if (!OnlineStatus::IsFighterSlot(sendPlayerNum)) return;
    FluxPlayerInputBuffer& buffer = PlayerManager.GetPlayer(sendPlayerNum + 1)->inputBuffer;
    // With frames 0 to 9 stored the input becomes frame 10; after a restart LastFrame is -1 and it
    // becomes frame 0.
    const std::int64_t frame = buffer.LastFrame() + 1;
    // Replaces any time that came with the input by the stamp local online inputs get for the same
    // frame.
    frameInput.time = OnlineFrameTime(frame);
    if (!buffer.TrySetConfirmedInput(frame, frameInput)) FailOnOverflow();
}

void FluxCapacitor::FailOnOverflow() {
    Log::Error("More has arrived from the room than can be kept");
    // Emptying the queue also ends the processing loop when the failure comes from inside a
    // handler.
    ChkInit();
    Kordo::Room().EnsureNetworkDisconnection();
    Kordo::Room().DisconnectOnline();
    Kordo::Room().ShowMessage_NetworkDesconnection();
}
