/// Records a round's inputs and replays them with a log of positions, to check that a fight is deterministic.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "netcode/input_buffer.h"

class GRecInputFrame {
public:
    /// Both are in the data folder.
    static constexpr const char* RecordingFile = "InputFrameRec.txt";
    static constexpr const char* PositionLogFile = "PosRec.txt";

    /// One entry per recorded frame.
    std::vector<FluxPlayerInput> FPlayerInput1;
    std::vector<FluxPlayerInput> FPlayerInput2;
    /// The line being written.
    std::string FStr;
    /// The fields of the line being read, and the index of the next.
    std::vector<std::string> FReadStrs;
    std::size_t FReadIdx = 0;
    /// The position log: one line per replayed frame.
    static inline std::vector<std::string> FListStr;

    void AddRec(const FluxPlayerInput& aPlayerInput1, const FluxPlayerInput& aPlayerInput2);
    void ClearRec();
    /// Writes the recording, up to the first frame that lacks an input.
    bool DoRec();
    /// Refills both buffers from the recording. A missing or malformed one is logged and leaves them as they are.
    bool DoReRec(FluxPlayerInputBuffer& aBuffer1, FluxPlayerInputBuffer& aBuffer2);
    /// Reads the recording at `path` into both buffers, as if it had no byte-order mark and LF line ends. Empty when
    /// it was read whole; otherwise what was expected of it, as "a recorded frame on line 3", and the buffers are left
    /// as they are.
    static std::string ReadRecording(const std::string& path, FluxPlayerInputBuffer& aBuffer1,
                                     FluxPlayerInputBuffer& aBuffer2);

    /// Appends a field to the line being written.
    void AddStr(std::string_view value, bool isEnd = false);
    void AddStr(float value, bool isEnd = false);
    void AddStr(int value, bool isEnd = false);
    void ClearStr() { FStr.clear(); }
    /// The next field of the line being read; empty past its end.
    std::string_view ReadStr();

    static void AddListStr(std::string aStr) { FListStr.push_back(std::move(aStr)); }
    static void ClearListStr() { FListStr.clear(); }
    /// Writes the position log, each line after its number.
    static bool DoRecListStr(const std::string& aFileName);
    static bool DoRecStrs(const std::string& aFileName, const std::vector<std::string>& aStrs);

private:
    void AddInput(const FrameInput& input);
    std::optional<FrameInput> ReadInput();
};
