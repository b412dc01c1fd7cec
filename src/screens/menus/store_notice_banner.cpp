/*
 * Collects notices about stored files on each frame into a queue and shows them one at a time in a
 * band. Open creates the banner from a template and keeps it across scenes; from then on OnFrame
 * takes new notices, measures how long the current one has been up and calls ShowNext, which
 * changes the text or hides the band once the queue is empty. The static functions find the banner
 * through one handle that this code shares.
 */
#include "screens/menus/store_notice_banner.h"

#include "input/ui/kordo_screen.h"
#include "platform/base/strings.h"
#include "platform/content/content.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/time.h"
#include "platform/ui/text.h"

namespace {

constexpr char TemplateName[] = "UI/StoreNotices";

/// Rows of the text table, by the kind of notice; each has the file as {0} and the copy kept aside as {1}.
int TextRow(const StoreNotices::Notice& notice) {
    switch (notice.kind) {
        case StoreNotices::Kind::Mended: return 395;
        case StoreNotices::Kind::NewIdentity: return 396;
        case StoreNotices::Kind::CannotOpen: return 397;
        case StoreNotices::Kind::CannotSave: return 398;
        case StoreNotices::Kind::Restored: return 399;
        case StoreNotices::Kind::CopyCannotOpen: return 400;
        case StoreNotices::Kind::CannotSetAside: return 401;
        case StoreNotices::Kind::FolderCannotSave: return 402;
        case StoreNotices::Kind::FolderInUse: return 403;
        case StoreNotices::Kind::Other: return notice.textRow;
    }
    // Reached only by a value that none of the cases names.
    return 0;
}

Handle<StoreNoticeBanner> banner;

}  // namespace

std::string StoreNoticeText(const StoreNotices::Notice& notice) {
    return ReplaceAll(ReplaceAll(LocalizedString(TextRow(notice)), "{0}", notice.file), "{1}", notice.keptAs);
}

void StoreNoticeBanner::Open() {
    const std::string id = Content::ResourceId(TemplateName);
    // Without an id for the template there is nothing to create, so the game goes on with no
    // banner.
    if (banner || id.empty()) return;
    SceneObject* object = Instantiate(Content::LoadTemplate(id));
    banner = object ? object->Get<StoreNoticeBanner>() : nullptr;
    if (banner) object->KeepAcrossScenes();
}

std::string StoreNoticeBanner::Shown() {
    const bool isShowing = banner && banner->band && banner->band->IsActiveSelf() && banner->message;
    return isShowing ? banner->message->text : std::string();
}

void StoreNoticeBanner::OnFrame() {
    for (StoreNotices::Notice& notice : StoreNotices::Take()) waiting.push_back(std::move(notice));
    const bool isShowing = band && band->IsActiveSelf();
    if (isShowing) shownFor += Time::RealDelta();
    // With the band hidden, a notice appears in the same frame in which it was taken. At the
    // default 12 seconds, three waiting notices take about 36 seconds in all.
    if (!isShowing || shownFor >= seconds) ShowNext();
}

void StoreNoticeBanner::ShowNext() {
    shownFor = 0;
    if (waiting.empty()) {
        if (band) band->SetActive(false);
        return;
    }
    if (message) message->text = StoreNoticeText(waiting.front());
    waiting.pop_front();
    if (band) {
        // Shown anew, so that its entrance plays again for the next notice.
        band->SetActive(false);
        band->SetActive(true);
    }
}
