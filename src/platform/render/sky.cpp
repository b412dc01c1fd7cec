/*
 * Blends the two looks around the current hour and passes the resulting sun colour to a light late
 * in the frame. Enabled skies queue up in a shared list, and the last one counts as current.
 */
#include "platform/render/sky.h"

#include <algorithm>

#include "platform/render/running_list.h"

namespace {

constexpr float HoursPerDay = 24;

}  // namespace

Sky* Sky::Current() { return RunningList<Sky>().empty() ? nullptr : RunningList<Sky>().back(); }

SkyLook Sky::Look() const {
    if (looks.empty()) return {};
    const float hour = Math::Repeat(timeOfDay, HoursPerDay);
    const auto later =
        std::find_if(looks.begin(), looks.end(), [hour](const SkyLook& look) { return look.hour > hour; });
    // Both neighbours wrap around midnight. With looks at 6 and 20 and an hour of 23, the blend
    // runs from 20 to 6: 3 of 10 hours have passed, so the share is 0.3.
    const SkyLook& from = later == looks.begin() ? looks.back() : *(later - 1);
    const SkyLook& to = later == looks.end() ? looks.front() : *later;
    const float share = Math::InverseLerp(0, Math::Repeat(to.hour - from.hour, HoursPerDay),
                                          Math::Repeat(hour - from.hour, HoursPerDay));

    SkyLook look{.hour = hour};
    for (Color SkyLook::*color : {&SkyLook::horizon, &SkyLook::middle, &SkyLook::zenith, &SkyLook::shade, &SkyLook::rim,
                                  &SkyLook::shadow, &SkyLook::sceneryTint, &SkyLook::sunColor}) {
        look.*color = Math::Lerp(from.*color, to.*color, share);
    }
    return look;
}

void Sky::OnEnable() { RunningList<Sky>().push_back(this); }

void Sky::OnLateFrame() {
    if (!sun) return;
    sun->color = Look().sunColor;
    sun->intensity = DirLightScale;
}

void Sky::OnDisable() { std::erase(RunningList<Sky>(), this); }
