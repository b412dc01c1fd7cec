/// The place and size of the debug texts at each resolution.
#pragma once

#include <array>

#include "platform/math/math.h"

class DebuggerUISize {
public:
    static DebuggerUISize& Instance() {
        static DebuggerUISize instance;
        return instance;
    }

    /// Selects a resolution index.
    void SetInfo(int index) { selctIndex = Math::Clamp<int>(index, 0, ScreenP1.size() - 1); }
    int GetP1PositionOffSet() const { return ScreenP1[selctIndex]; }
    int GetP2PositionOffSet() const { return -ScreenP1[selctIndex]; }
    int GetFontSize() const { return ScreenFontSize[selctIndex]; }

private:
    static constexpr std::array ScreenP1{50, 70, 80, 95};
    static constexpr std::array ScreenFontSize{20, 18, 23, 27};
    int selctIndex = 0;
};
