/*
 * Turns a table of input states into the FrameInput that is buffered and sent, and fills a table
 * again from such a frame. Entries are matched by the type and button of their reference, so the
 * order of the table does not matter. The thresholds and the rule that an option excludes buttons
 * are applied by the FrameInput constructor, not here.
 */
#include "netcode/flux_extensions.h"

#include "core/config/input_references.h"

namespace FluxExtensions {

using NetworkButtonPressExtensions::ToNetworkButtonPress;

FrameInput ToFrameInput(const InputTable& inputs, std::optional<std::int8_t> selectedOption, float time) {
    float horizontal = 0;
    float vertical = 0;
    for (const auto& [reference, events] : inputs) {
        // With several references of one axis type, the last one visited decides the value. It
        // goes on raw: 0.7 becomes 1 in the constructor, and 0.3 becomes 0 unless the matching
        // direction button is held.
        if (reference->inputType == InputType::HorizontalAxis) horizontal = events.axisRaw;
        if (reference->inputType == InputType::VerticalAxis) vertical = events.axisRaw;
    }
    return {horizontal, vertical, GetAnyButton(inputs), selectedOption.value_or(FrameInput::NullSelectedOption), time};
}

NetworkButtonPress GetAnyButton(const InputTable& inputs) {
    NetworkButtonPress buttons = NetworkButtonPress::None;
    for (const auto& [reference, events] : inputs) {
        if (!reference->IsAxis() && events.button) buttons |= ToNetworkButtonPress(reference->engineRelatedButton);
    }
    return buttons;
}

std::optional<std::int8_t> GetInputEvents(std::span<InputReferences* const> inputReferences,
                                          const FrameInput& frameInput, InputTable& table) {
    // Emptied first, so that a reference missing from the span keeps no state from an earlier
    // frame.
    table.Clear();
    for (InputReferences* reference : inputReferences) {
        switch (reference->inputType) {
            case InputType::HorizontalAxis: table.Set(reference, InputEvents(frameInput.horizontalAxisRaw)); break;
            case InputType::VerticalAxis: table.Set(reference, InputEvents(frameInput.verticalAxisRaw)); break;
            case InputType::Button:
                table.Set(reference, InputEvents(HasAny(frameInput.buttons,
                                                        ToNetworkButtonPress(reference->engineRelatedButton))));
                break;
        }
    }
    // Undoes the value_or of ToFrameInput: the reserved value -128 travels as "no option" and
    // becomes an empty optional again.
    if (frameInput.selectedOption == FrameInput::NullSelectedOption) return std::nullopt;
    return frameInput.selectedOption;
}

}  // namespace FluxExtensions
