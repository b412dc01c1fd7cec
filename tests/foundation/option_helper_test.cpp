/*
 * Checks that the options screen's values reach the display, the quality level and the saved
 * settings, and that bad or missing values fall back to something usable. OptionHelper turns an
 * index into a size from one of two lists, for full screen and for a window, and the monitor
 * limits both. The stored index and the full-screen flag therefore have to be set before
 * HandleResolution is called.
 */
#include "foundation/option_helper.h"

#include "core/config.h"
#include "core/option_data.h"
#include "foundation/player_prefs_mgr.h"
#include "platform/base/lists.h"
#include "platform/render/display.h"
#include "platform/storage/settings.h"
#include "support/runtime_fixture.h"

namespace {

using Options = RuntimeTest;

TEST_F(Options, AScreensValuesAreAppliedClampedAndSaved) {
    Kordo::config = std::make_shared<GlobalInfo>();
    // Music at 7 and sound at -1 lie outside the range from 0 to 1 and must come back as 1 and 0.
    OptionHelper::Handle({.ResolutionIndex = 1,
                          .IsFullScreen = false,
                          .QuilityIndex = 2,
                          .MusicValue = 7,
                          .SoundValue = -1,
                          .LanuageIndex = 4,
                          .IsUseVSync = true});

    EXPECT_EQ(Display::Requested(), (Display::Request{.width = 1360, .height = 768, .vSync = true}));
    EXPECT_EQ(Quality::Level(), 2);
    const OutputData shown = OptionHelper::GetOptionData();
    EXPECT_EQ(shown.Window[shown.ResolutionIndex], "1360X768");
    EXPECT_EQ(shown.MusicValue, 1);
    EXPECT_EQ(shown.SoundValue, 0);
    // A second store opened on the same path reads what was written to disk, not what the shared
    // one holds in memory.
    const SettingsStore saved(SettingsStore::Shared().Path());
    EXPECT_EQ(saved.Get("LanuageIndexKey_2", 0), 4);
    EXPECT_EQ(saved.Get("IsUseVSync", 0), 1);
}

TEST_F(Options, AStoredIndexOutOfRangeMeansTheDefault) {
    // One index below the range and two above it. Each must act as if nothing had been stored.
    for (const int index : {-1, 5, 1000}) {
        for (const char* key : {"ResolutionValueKey", "QualityValueKey", "LanuageIndexKey_2"}) {
            PlayerPrefsMgr::SetInt(key, index);
        }
        EXPECT_EQ(OptionHelper::GetQualityValueIndex(), 0);
        EXPECT_EQ(OptionHelper::GetLanuageValueIndex(), 2);
        for (const bool fullScreen : {true, false}) {
            OptionHelper::SetIsFullScreenValue(fullScreen);
            OptionHelper::HandleResolution();
            // The default is the largest size of the list in use, and the list for a window ends
            // at 1600.
            EXPECT_EQ(Display::Requested().width, fullScreen ? 1920 : 1600);
        }
    }
}

TEST_F(Options, OnlySizesThatTheMonitorShowsAreOfferedAndTheLargestOfThemStandsIn) {
    // A monitor of 1366 by 768 has room for 1360X768 but not for 1600X900. One of 1024 by 600 has
    // room for none, and the smallest size is still offered so that the list is never empty. A
    // window gets no 1920X1080 even on the largest monitor here.
    const struct {
        Vector2 monitor;
        std::vector<std::string> fullScreen, window;
    } cases[] = {
        {{1280, 720}, {"1280X720"}, {"1280X720"}},
        {{1366, 768}, {"1280X720", "1360X768"}, {"1280X720", "1360X768"}},
        {{1024, 600}, {"1280X720"}, {"1280X720"}},
        {{2560, 1440}, {"1280X720", "1360X768", "1600X900", "1920X1080"}, {"1280X720", "1360X768", "1600X900"}},
    };
    for (const auto& c : cases) {
        Display::SetMonitorSize(static_cast<int>(c.monitor.x), static_cast<int>(c.monitor.y));
        // Drops what the previous case stored, so that each monitor is met as on a first launch.
        PlayerPrefsMgr::DeleteAll();
        const OutputData first = OptionHelper::GetOptionData();
        EXPECT_EQ(first.FullScreen, c.fullScreen) << c.monitor.x;
        EXPECT_EQ(first.Window, c.window) << c.monitor.x;
        // The index points at the last and largest entry: for 1366 by 768 that is 2 - 1 = 1.
        EXPECT_EQ(first.ResolutionIndex, Count(c.fullScreen) - 1) << "the first launch shows what is drawn";
        EXPECT_EQ(OptionHelper::GetDefaultOptionData().ResolutionIndex, first.ResolutionIndex);
        for (const bool fullScreen : {true, false}) {
            OptionHelper::SetIsFullScreenValue(fullScreen);
            OptionHelper::HandleResolution();
            // With no index stored, each mode takes the end of its own list: at 2560 by 1440 that
            // is 1920X1080 in full screen and 1600X900 in a window.
            const std::string& largest = fullScreen ? c.fullScreen.back() : c.window.back();
            EXPECT_EQ(fmt::format("{}X{}", Display::Requested().width, Display::Requested().height), largest);
        }
    }
    // The size was set on Display itself, so it is cleared here rather than left for the next
    // test.
    Display::SetMonitorSize(0, 0);
}

}  // namespace
