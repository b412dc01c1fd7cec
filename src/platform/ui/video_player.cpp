/*
 * Picks the picture by elapsed real time, so a slow frame skips pictures instead of delaying the
 * end.
 */
#include "platform/ui/video_player.h"

#include "platform/base/lists.h"
#include "platform/scene/time.h"
#include "platform/ui/image.h"

void VideoPlayer::OnEnable() {
    played = 0;
    hasEnded = false;
    if (!frames.empty()) ShowFrame();
}

void VideoPlayer::OnFrame() {
    played += Time::RealDelta();
    ShowFrame();
}

void VideoPlayer::ShowFrame() {
    const int frame = Math::ToInt(played * framesPerSecond);
    // At 24 per second, 48 pictures end after 2 seconds. An empty list ends at once.
    if (!HasIndex(frames, frame)) return Skip();
    if (auto* image = Object().Get<Image>()) image->sprite = frames[frame];
}

void VideoPlayer::Skip() {
    if (!std::exchange(hasEnded, true)) onEnd.Invoke();
}
