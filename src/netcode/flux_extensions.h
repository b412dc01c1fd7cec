/// Conversions between a controller's table of input states and the compact FrameInput.
#pragma once

#include <optional>

#include "input/input_table.h"
#include "netcode/frame_input.h"

namespace FluxExtensions {

FrameInput ToFrameInput(const InputTable& inputs, std::optional<std::int8_t> selectedOption, float time);
/// The pressed buttons of a table; axes are ignored.
NetworkButtonPress GetAnyButton(const InputTable& inputs);
/// Fills `table` with the state of each reference in that frame, and gives the frame's selected option.
std::optional<std::int8_t> GetInputEvents(std::span<InputReferences* const> inputReferences,
                                          const FrameInput& frameInput, InputTable& table);

}  // namespace FluxExtensions
