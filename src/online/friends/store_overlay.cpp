/*
 * Builds the invitation dialog and the friend's chat line from templates. Open puts the dialog
 * under the lobby screen in place of an earlier one and fills it through ListFriends, which runs
 * again when the store reports that the friends changed. A click on a row invites to the lobby
 * that Open stored, and OnFrame closes the dialog when the room page goes or a message appears.
 */
#include "online/friends/store_overlay.h"

#include "core/overlay.h"
#include "online/friends/steam_manager.h"
#include "online/lobby_access.h"
#include "platform/base/lists.h"
#include "platform/base/strings.h"
#include "platform/content/content.h"
#include "platform/scene/instantiate.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/button.h"

namespace {

constexpr float ChatSeconds = 6;
constexpr std::size_t MaxShownLineLength = 100;

}  // namespace

StoreInviteDialog* StoreInviteDialog::Open(Store::LobbyId lobby) {
    if (!RoomPage()) return nullptr;
    SceneObject& parent = NetworkScreen::Ins->Object();
    if (auto* open = parent.GetInChildren<StoreInviteDialog>()) open->Close();
    SceneObject* object = Instantiate(Content::LoadTemplate(Content::ResourceId("Store/InviteDialog")), &parent);
    auto* dialog = object ? object->Get<StoreInviteDialog>() : nullptr;
    if (!dialog) return nullptr;
    dialog->lobby = lobby;
    dialog->ListFriends();
    Store::OnFriendsChanged.Subscribe(dialog, &StoreInviteDialog::ListFriends);
    return dialog;
}

// Applies only the differences: rows of friends who are gone are destroyed and new friends are
// added. A friend who stays keeps the same row, and with it the "Sent" mark.
void StoreInviteDialog::ListFriends() {
    const std::vector<Store::UserId> friends = Store::Friends();
    std::erase_if(rows, [&friends](const auto& entry) {
        const bool hasGone = !HasItem(friends, entry.first);
        if (hasGone) entry.second->Destroy();
        return hasGone;
    });
    for (const Store::UserId user : friends) {
        if (!rows.contains(user)) AddFriend(user, Store::NameOf(user));
    }
}

void StoreInviteDialog::AddFriend(Store::UserId user, const std::string& name) {
    // The original row is switched off, so its copy stays unseen until it is filled and activated
    // below.
    SceneObject* entry = rows[user] = Instantiate(row.Get(), row->Parent());
    entry->name = "Friend";
    entry->FindChild("Label")->Get<Text>()->text = DisplayName(name);
    entry->FindChild("Avatar")->Get<Image>()->sprite = SteamManager::GetAvatarBySteamID(user);
    entry->Get<Button>()->onClick.Subscribe(this, [this, user, entry] {
        Store::Invite(lobby, user);
        entry->FindChild("Sent")->SetActive(true);
    });
    entry->SetActive(true);
}

void StoreInviteDialog::OnFrame() {
    nobody->SetActive(rows.empty());
    if (!RoomPage() || NetworkScreen::Ins->IsMessageMode()) Close();
}

void ShowFriendChat(const std::string& name, const std::string& line) {
    static Handle<SceneObject> shown;
    // The previous line may already be gone after its ChatSeconds, so the handle is tested first.
    if (shown) shown->Destroy();
    if (!Kordo::canvas) return;
    shown = Instantiate(Content::LoadTemplate(Content::ResourceId("Store/FriendChat")), &Kordo::canvas->Object());
    if (!shown) return;
    shown->FindChild("Name")->Get<Text>()->text = DisplayName(name);
    // Cut after decoding, so that the limit counts characters and no UTF-8 sequence is split: 100
    // characters of three bytes each keep all 300 bytes.
    shown->FindChild("Line")->Get<Text>()->text = EncodeUtf8(DecodeUtf8(line).substr(0, MaxShownLineLength));
    shown->DestroyAfter(ChatSeconds);
}
