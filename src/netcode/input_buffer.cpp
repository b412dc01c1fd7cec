/*
 * Stores inputs in a deque where a frame's index is its number minus FirstFrame. Writing past the
 * end adds holes, and removing from the front moves FirstFrame along, so the remaining entries
 * keep their frame numbers.
 */
#include "netcode/input_buffer.h"

void FluxPlayerInputBuffer::Initialize(std::int64_t firstFrame, int maxBufferSize) {
    ClearAll(firstFrame);
    NetFrame = firstFrame;
    MaxBufferSize = maxBufferSize < 1 ? Unbounded : maxBufferSize;
}

void FluxPlayerInputBuffer::ClearAll(std::int64_t firstFrame) {
    entries.clear();
    FirstFrame = firstFrame;
}

bool FluxPlayerInputBuffer::TrySetConfirmedInput(std::int64_t frame, const FrameInput& input) {
    const std::int64_t index = GetIndex(frame);
    // The bound limits the span of frames, holes included: with FirstFrame 10 and a bound of 5,
    // frame 14 has index 4 and fits, while 15 is refused.
    if (index < 0 || (MaxBufferSize >= 1 && index >= MaxBufferSize)) return false;
    if (index >= Count()) entries.resize(static_cast<std::size_t>(index) + 1);
    entries[static_cast<std::size_t>(index)].ConfirmedInput = input;
    time = input.time;
    return true;
}

std::optional<FrameInput> FluxPlayerInputBuffer::TryGetInput(std::int64_t frame) const {
    // The range check must come first, because GetBuffer indexes the deque unchecked. A hole also
    // gives an empty result.
    return ChkFrame(frame) ? GetBuffer(frame).ConfirmedInput : std::nullopt;
}

const FluxPlayerInput* FluxPlayerInputBuffer::TryGetBuffer(std::int64_t frame) const {
    return ChkFrame(frame) ? &GetBuffer(frame) : nullptr;
}

std::vector<FrameInput> FluxPlayerInputBuffer::GetInputBuffer() const {
    std::vector<FrameInput> inputs;
    for (const FluxPlayerInput& entry : entries) {
        if (!entry.ConfirmedInput) break;
        inputs.push_back(*entry.ConfirmedInput);
    }
    return inputs;
}

bool FluxPlayerInputBuffer::RemoveNextInput() {
    if (entries.empty()) return false;
    entries.pop_front();
    ++FirstFrame;
    return true;
}

bool FluxPlayerInputBuffer::RemoveOneNextInput() { return Count() > 1 && RemoveNextInput(); }

bool FluxPlayerInputBuffer::RemoveInputsUntilFrame(std::int64_t frame) {
    if (frame < FirstFrame) return false;
    while (FirstFrame < frame && !IsEmpty()) RemoveNextInput();
    return true;
}

// With entries 5 to 7 this removes 5 and 6. On an empty buffer LastFrame lies before FirstFrame,
// so nothing happens.
void FluxPlayerInputBuffer::ClearNextInput() { RemoveInputsUntilFrame(LastFrame()); }
