#include "netcode/rec_input_frame.h"

#include <array>
#include <cmath>
#include <utility>

#include "platform/base/application.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"

namespace {

constexpr char Separator = '@';
constexpr std::size_t FieldsPerInput = 5;

using FramePair = std::array<FrameInput, 2>;

std::string PathOf(const std::string& fileName) { return Application::dataFolder + "/" + fileName; }

bool WriteLines(const std::string& fileName, const std::vector<std::string>& lines, std::string_view report) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    if (!Files::Replace(PathOf(fileName), text)) return false;
    Log::Info("{}{}", report, PathOf(fileName));
    return true;
}

std::string InputText(const FrameInput& input) {
    return fmt::format("{}@{}@{}@{}@{}@", input.horizontalAxisRaw, input.verticalAxisRaw, Bits(input.buttons),
                       static_cast<int>(input.selectedOption), input.time);
}

std::optional<float> ParseFinite(const std::string& text) {
    const std::optional<float> value = ParseFloat(text);
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<FrameInput> ParseInput(std::span<const std::string> fields) {
    const std::optional<float> horizontal = ParseFinite(fields[0]);
    const std::optional<float> vertical = ParseFinite(fields[1]);
    const std::optional<int> buttons = ParseInt(fields[2]);
    const std::optional<int> option = ParseInt(fields[3]);
    const std::optional<float> time = ParseFinite(fields[4]);
    if (!horizontal || !vertical || !buttons || !option || !time) return std::nullopt;
    if (*buttons < 0 || !std::in_range<std::int8_t>(*option)) return std::nullopt;
    return FrameInput(*horizontal, *vertical, static_cast<NetworkButtonPress>(*buttons),
                      static_cast<std::int8_t>(*option), *time);
}

std::optional<FramePair> ParseLine(const std::string& line) {
    const std::vector<std::string> fields = Split(line, Separator);
    if (fields.size() < 2 * FieldsPerInput) return std::nullopt;
    const std::optional<FrameInput> first = ParseInput(fields);
    const std::optional<FrameInput> second = ParseInput(std::span(fields).subspan(FieldsPerInput));
    if (!first || !second) return std::nullopt;
    return FramePair{*first, *second};
}

/// Empty, with the reason logged, when the file holds no sound recording.
std::vector<FramePair> LoadRecording(const std::string& path) {
    const std::optional<std::string> text = Files::Read(path);
    if (!text || Trim(*text).empty()) {
        Log::Error("There is no recording in {}", path);
        return {};
    }
    std::vector<FramePair> frames;
    for (const std::string& line : Split(Trim(*text), '\n')) {
        const std::optional<FramePair> frame = ParseLine(line);
        if (!frame) {
            Log::Error("{}:{}: not a recorded frame", path, frames.size() + 1);
            return {};
        }
        frames.push_back(*frame);
    }
    return frames;
}

}  // namespace

void GRecInputFrame::AddRec(const FluxPlayerInput& aPlayerInput1, const FluxPlayerInput& aPlayerInput2) {
    FPlayerInput1.push_back(aPlayerInput1);
    FPlayerInput2.push_back(aPlayerInput2);
}

void GRecInputFrame::ClearRec() {
    FPlayerInput1.clear();
    FPlayerInput2.clear();
}

bool GRecInputFrame::DoRec() const {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < FPlayerInput1.size(); ++i) {
        const std::optional<FrameInput>& first = FPlayerInput1[i].ConfirmedInput;
        const std::optional<FrameInput>& second = FPlayerInput2[i].ConfirmedInput;
        if (!first || !second) break;
        lines.push_back(InputText(*first) + InputText(*second) + "E");
    }
    return WriteLines(RecordingFile, lines, "Record InputFrame OK:");
}

bool GRecInputFrame::DoReRec(FluxPlayerInputBuffer& aBuffer1, FluxPlayerInputBuffer& aBuffer2) {
    const std::vector<FramePair> frames = LoadRecording(PathOf(RecordingFile));
    if (frames.empty()) return false;
    ClearRec();
    aBuffer1.Initialize();
    aBuffer2.Initialize();
    for (const FramePair& frame : frames) {
        aBuffer1.TrySetConfirmedInput(aBuffer1.Count(), frame[0]);
        aBuffer2.TrySetConfirmedInput(aBuffer2.Count(), frame[1]);
    }
    return true;
}

bool GRecInputFrame::DoRecListStr(const std::string& aFileName) {
    std::vector<std::string> lines;
    for (const std::string& entry : FListStr) lines.push_back(fmt::format("{}@{}", lines.size(), entry));
    return WriteLines(aFileName, lines, "Record ListStr OK:");
}

bool GRecInputFrame::DoRecStrs(const std::string& aFileName, const std::vector<std::string>& aStrs) {
    return WriteLines(aFileName, aStrs, "Record OK:");
}
