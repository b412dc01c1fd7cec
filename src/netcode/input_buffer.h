/// One player's frame inputs over a contiguous range of frames.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "netcode/frame_input.h"

/// One frame of a buffer. It is a hole until the frame's input is known.
struct FluxPlayerInput {
    std::optional<FrameInput> ConfirmedInput;

    bool IsInputReady() const { return ConfirmedInput.has_value(); }
    bool IsInputConfirmed() const { return ConfirmedInput.has_value(); }
    std::optional<FrameInput> GetInput() const { return ConfirmedInput; }
};

class FluxPlayerInputBuffer {
public:
    static constexpr int Unbounded = -1;

    /// The frame of entry 0.
    std::int64_t FirstFrame = 0;
    /// The first frame at the last Initialize.
    std::int64_t NetFrame = 0;
    int MaxBufferSize = Unbounded;
    /// The time stamp of the input stored last.
    float time = 0;

    /// A bound below 1 means none.
    void Initialize(std::int64_t firstFrame = 0, int maxBufferSize = Unbounded);
    /// Empties the buffer and keeps its bound.
    void ClearAll(std::int64_t firstFrame);

    std::int64_t Count() const { return static_cast<std::int64_t>(entries.size()); }
    /// One before FirstFrame when empty.
    std::int64_t LastFrame() const { return FirstFrame + Count() - 1; }
    std::int64_t GetIndex(std::int64_t frame) const { return frame - FirstFrame; }
    std::int64_t GetFrame(std::int64_t index) const { return FirstFrame + index; }
    bool IsEmpty() const { return entries.empty(); }
    bool IsFull() const { return MaxBufferSize >= 1 && Count() >= MaxBufferSize; }
    bool ChkFrame(std::int64_t frame) const { return frame >= FirstFrame && frame <= LastFrame(); }
    bool ChkNetFrame() const { return ChkFrame(NetFrame); }

    /// Leaves holes for the frames in between. False for a frame before the first or beyond the bound.
    bool TrySetConfirmedInput(std::int64_t frame, const FrameInput& input);
    std::optional<FrameInput> TryGetInput(std::int64_t frame) const;
    /// The entry, hole or not; null outside the buffer.
    const FluxPlayerInput* TryGetBuffer(std::int64_t frame) const;
    /// The frame must be inside the buffer.
    const FluxPlayerInput& GetBuffer(std::int64_t frame) const { return (*this)[GetIndex(frame)]; }
    const FluxPlayerInput& operator[](std::int64_t index) const { return entries[static_cast<std::size_t>(index)]; }
    /// The inputs up to the first hole.
    std::vector<FrameInput> GetInputBuffer() const;

    bool RemoveNextInput();
    /// Never removes the last entry.
    bool RemoveOneNextInput();
    bool RemoveInputsUntilFrame(std::int64_t frame);
    /// Keeps only the last entry.
    void ClearNextInput();

private:
    std::deque<FluxPlayerInput> entries;
};
