/// Tells the player, across the top of every screen, what became of their saved files: each notice once, in their
/// language, naming the file that was kept aside.
#pragma once

#include <deque>
#include <string>

#include "platform/scene/component.h"
#include "platform/storage/notices.h"

class Text;

/// The words for a notice in the interface language.
std::string StoreNoticeText(const StoreNotices::Notice& notice);

class StoreNoticeBanner : public Component {
public:
    Handle<SceneObject> band;
    Handle<Text> message;
    /// Real seconds for which each notice stays.
    float seconds = 12;
    KORDO_FIELDS(band, message, seconds)

    /// Puts up the banner, which then lasts across scenes. Does nothing when it is up already.
    static void Open();
    /// The notice being shown; empty when there is none.
    static std::string Shown();

    void OnFrame() override;

private:
    void ShowNext();

    std::deque<StoreNotices::Notice> waiting;
    float shownFor = 0;
};
