/*
 * Turns pairs of confirmed inputs into lines of text and back. AddRec gathers one entry per player
 * and frame, DoRec formats them through AddInput and AddStr, and DoReRec parses the file through
 * ReadRecording and ReadInput into two input buffers. A line holds five fields for each player, in
 * the order that AddInput and ReadInput share, and then an "E". FStr is the scratch line for
 * writing, while FReadStrs and FReadIdx form the cursor for reading. The position log is static,
 * so all instances share it.
 */
#include "netcode/rec_input_frame.h"

#include <cmath>
#include <utility>

#include "platform/base/application.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"

namespace {

constexpr char Separator = '@';

std::string PathOf(const std::string& fileName) { return Application::dataFolder + "/" + fileName; }

// Ends each line with LF, the last one too. An empty list writes an empty text, which
// ReadRecording turns down as having no frame. A failed write returns false and logs nothing here.
bool WriteLines(const std::string& fileName, const std::vector<std::string>& lines, std::string_view report) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    if (!Files::Replace(PathOf(fileName), text)) return false;
    Log::Info("{}{}", report, PathOf(fileName));
    return true;
}

// Rejects infinities and NaN as well, so that neither can enter the simulation from a file.
std::optional<float> ParseFinite(std::string_view text) {
    const std::optional<float> value = ParseFloat(text);
    return value && std::isfinite(*value) ? value : std::nullopt;
}

}  // namespace

// The value is not escaped, so it must not contain '@', or it would read back as two fields.
void GRecInputFrame::AddStr(std::string_view value, bool isEnd) {
    FStr += value;
    if (!isEnd) FStr += Separator;
}

// The "{}" format gives the shortest decimal that still identifies the float, so 0.1f becomes
// "0.1" and no precision is lost. Rounding here could make a replay diverge.
void GRecInputFrame::AddStr(float value, bool isEnd) { AddStr(fmt::format("{}", value), isEnd); }

void GRecInputFrame::AddStr(int value, bool isEnd) { AddStr(std::to_string(value), isEnd); }

// The view points into FReadStrs, so it is valid only until the next line is split into that
// vector.
std::string_view GRecInputFrame::ReadStr() {
    return FReadIdx < FReadStrs.size() ? FReadStrs[FReadIdx++] : std::string_view();
}

void GRecInputFrame::AddInput(const FrameInput& input) {
    AddStr(input.horizontalAxisRaw);
    AddStr(input.verticalAxisRaw);
    AddStr(static_cast<int>(Bits(input.buttons)));
    AddStr(input.selectedOption);
    AddStr(input.time);
}

std::optional<FrameInput> GRecInputFrame::ReadInput() {
    // Each field is read in a statement of its own because ReadStr moves the cursor. As arguments
    // of one call they could be evaluated in another order.
    const std::optional<float> horizontal = ParseFinite(ReadStr());
    const std::optional<float> vertical = ParseFinite(ReadStr());
    const std::optional<int> buttons = ParseInt(ReadStr());
    const std::optional<int> option = ParseInt(ReadStr());
    const std::optional<float> time = ParseFinite(ReadStr());
    if (!horizontal || !vertical || !buttons || !option || !time) return std::nullopt;
    // Without the range check the cast below would wrap: an option of 200 would become -56.
    if (*buttons < 0 || !std::in_range<std::int8_t>(*option)) return std::nullopt;
    return FrameInput(*horizontal, *vertical, static_cast<NetworkButtonPress>(*buttons),
                      static_cast<std::int8_t>(*option), *time);
}

// Both lists grow together, and DoRec relies on that when it indexes the second by the size of the
// first.
void GRecInputFrame::AddRec(const FluxPlayerInput& aPlayerInput1, const FluxPlayerInput& aPlayerInput2) {
    FPlayerInput1.push_back(aPlayerInput1);
    FPlayerInput2.push_back(aPlayerInput2);
}

void GRecInputFrame::ClearRec() {
    FPlayerInput1.clear();
    FPlayerInput2.clear();
}

bool GRecInputFrame::DoRec() {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < FPlayerInput1.size(); ++i) {
        const std::optional<FrameInput>& first = FPlayerInput1[i].ConfirmedInput;
        const std::optional<FrameInput>& second = FPlayerInput2[i].ConfirmedInput;
        // Stops instead of skipping, because a line's position is its frame number: a gap would
        // shift each later frame.
        if (!first || !second) break;
        ClearStr();
        AddInput(*first);
        AddInput(*second);
        AddStr("E", true);
        lines.push_back(FStr);
    }
    return WriteLines(RecordingFile, lines, "Record InputFrame OK:");
}

std::string GRecInputFrame::ReadRecording(const std::string& path, FluxPlayerInputBuffer& aBuffer1,
                                          FluxPlayerInputBuffer& aBuffer2) {
    // Twenty minutes of frames take a few megabytes.
    constexpr std::size_t LargestRecording = std::size_t{64} << 20;
    const Files::Contents file = Files::ReadAtMost(path, LargestRecording);
    if (file.fault == Files::Fault::Missing) return "a recording";
    if (file.fault == Files::Fault::TooLarge) return fmt::format("a recording of at most {} bytes", LargestRecording);
    if (file.fault != Files::Fault::None) return "a regular file of a recording that can be read";
    // Trimming removes the newline that WriteLines puts after the last line, which could otherwise
    // count as one more, malformed frame.
    const std::string text(Trim(Files::PlainText(file.bytes)));
    if (text.empty()) return "a recording of at least one frame";
    GRecInputFrame reader;
    FluxPlayerInputBuffer loaded1;
    FluxPlayerInputBuffer loaded2;
    for (const std::string& line : Split(text, '\n')) {
        reader.FReadStrs = Split(line, Separator);
        reader.FReadIdx = 0;
        const std::int64_t frame = loaded1.Count();
        const std::optional<FrameInput> first = reader.ReadInput();
        const std::optional<FrameInput> second = reader.ReadInput();
        if (!first || !second) return fmt::format("a recorded frame on line {}", frame + 1);
        loaded1.TrySetConfirmedInput(frame, *first);
        loaded2.TrySetConfirmedInput(frame, *second);
    }
    // The caller's buffers are touched only here, after each line has parsed, so an early return
    // leaves them as they were.
    aBuffer1 = std::move(loaded1);
    aBuffer2 = std::move(loaded2);
    return "";
}

bool GRecInputFrame::DoReRec(FluxPlayerInputBuffer& aBuffer1, FluxPlayerInputBuffer& aBuffer2) {
    const std::string path = PathOf(RecordingFile);
    const std::string problem = ReadRecording(path, aBuffer1, aBuffer2);
    if (!problem.empty()) {
        Log::Error("The recording {} cannot be replayed: expected {}", path, problem);
        return false;
    }
    ClearRec();
    return true;
}

bool GRecInputFrame::DoRecListStr(const std::string& aFileName) {
    std::vector<std::string> lines;
    lines.reserve(FListStr.size());
    // The size is taken before the push, so numbering starts at 0: entries "a" and "b" become
    // "0@a" and "1@b".
    for (const std::string& entry : FListStr) lines.push_back(fmt::format("{}@{}", lines.size(), entry));
    return WriteLines(aFileName, lines, "Record ListStr OK:");
}

bool GRecInputFrame::DoRecStrs(const std::string& aFileName, const std::vector<std::string>& aStrs) {
    return WriteLines(aFileName, aStrs, "Record OK:");
}
