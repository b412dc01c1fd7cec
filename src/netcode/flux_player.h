/// The two players as the frame loop sees them: an input buffer, and whoever feeds and reads it.
#pragma once

#include "netcode/input_buffer.h"

class ControlsScript;
class KordoController;

class FluxPlayer {
public:
    explicit FluxPlayer(int player, std::int64_t currentFrame = 0,
                        int maxBufferSize = FluxPlayerInputBuffer::Unbounded);

    /// 1 or 2.
    int player;
    FluxPlayerInputBuffer inputBuffer;

    KordoController* inputController() const;
    ControlsScript* controlsScript() const;
    bool isRemotePlayer() const;
    bool isLocalPlayer() const { return !isRemotePlayer(); }

    void Initialize(std::int64_t currentFrame = 0, int maxBufferSize = FluxPlayerInputBuffer::Unbounded) {
        inputBuffer.Initialize(currentFrame, maxBufferSize);
    }
    bool RemoveNextInput() { return inputBuffer.RemoveNextInput(); }
};

class FluxPlayerManager {
public:
    static constexpr int NumberOfPlayers = 2;

    FluxPlayer player1{1};
    FluxPlayer player2{2};

    /// Null for a number other than 1 and 2.
    FluxPlayer* GetPlayer(int player) { return player == 1 ? &player1 : player == 2 ? &player2 : nullptr; }
    const FluxPlayer* GetPlayer(int player) const { return player == 1 ? &player1 : player == 2 ? &player2 : nullptr; }
    void Initialize(std::int64_t currentFrame = 0, int maxBufferSize = FluxPlayerInputBuffer::Unbounded);

    bool IsLocalCharacter(int player) const;
    bool IsRemoteCharacter(int player) const;
    bool AreThereRemoteCharacters() const { return IsRemoteCharacter(1) || IsRemoteCharacter(2); }

    /// Stores the state of the player's controller as its input of that frame.
    bool ReadInputs(int player, std::int64_t frame, std::optional<std::int8_t> selectedOption);
    std::optional<FrameInput> TryGetInput(int player, std::int64_t frame) const;
    bool TrySetConfirmedInput(int player, std::int64_t frame, const FrameInput& input);
    /// Of player 1 only.
    bool RemoveNextInput() { return player1.RemoveNextInput(); }
};

/// The time stamp of an online frame. It depends on the number alone, so that slow motion, which reaches each peer at
/// another moment, cannot give them different input windows.
float OnlineFrameTime(std::int64_t frame);
