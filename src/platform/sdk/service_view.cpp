/*
 * Creates service views from templates and runs their countdown and closing. A page also covers
 * the host window, and its destruction uncovers it again; a plain view leaves the window alone.
 */
#include "platform/sdk/service_view.h"

#include <algorithm>
#include <cmath>

#include "platform/base/log.h"
#include "platform/content/content.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/time.h"
#include "platform/sdk/host.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace {

void ShowNextSlide(const SceneObject& slides) {
    // The turn is shared by all views: with three slides, turn 4 shows index 1. Without slides the
    // loop never reaches the division by zero.
    static std::size_t turn = 0;
    const auto all = slides.Children();
    for (std::size_t index = 0; index < all.size(); ++index) all[index]->SetActive(index == turn % all.size());
    ++turn;
}

}  // namespace

ServiceView* ServiceView::Create(const std::string& name) {
    const auto asset = Content::LoadResource<TemplateAsset>("Services/" + name);
    ServiceView* view = asset ? Instantiate(asset->root->Get<ServiceView>()) : nullptr;
    if (!view) {
        Log::WarningOnce("There is no service view {}.", name);
        return nullptr;
    }
    view->Object().KeepAcrossScenes();
    if (view->slides) ShowNextSlide(*view->slides);
    return view;
}

ServiceView* ServiceView::OpenPage(const std::string& name) {
    Host::Activity& activity = Host::Activity::Current();
    ServiceView* view = activity.IsCovered() ? nullptr : Create(name);
    if (!view) return nullptr;
    // Marks the view so that OnDestroy gives the window back, however the page comes to be
    // destroyed.
    view->isPage = true;
    // The game may have switched its own pointer events off.
    view->Object().Add<EventSystem>();
    Host::AddView(&activity.RootLayout(), &view->Object());
    activity.Cover(!mayStopGame || mayStopGame());
    return view;
}

void ServiceView::Close(bool accepted) {
    // A second close, such as a click after the countdown has run out, must not raise the event
    // again.
    if (IsBeingDestroyed()) return;
    Object().Destroy();
    OnClosed.Raise(accepted);
}

void ServiceView::OnFrame() {
    if (seconds <= 0) return;
    // Real time is used because a page may hold game time. With 5 seconds and 1.2 elapsed, the bar
    // is at 0.24 and the countdown shows 4, since 3.8 is rounded up. The cap keeps the last values
    // at exactly 1 and 0.
    elapsed = std::min(elapsed + Time::RealDelta(), seconds);
    if (progress) progress->fillAmount = elapsed / seconds;
    if (countdown) countdown->text = std::to_string(static_cast<int>(std::ceil(seconds - elapsed)));
    if (elapsed >= seconds) Accept();
}

void ServiceView::OnDestroy() {
    if (isPage) Host::Activity::Current().Uncover();
}
