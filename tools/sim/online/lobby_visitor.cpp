/*
 * Drives the online menus through simulated input and checks after each stage that the game
 * arrived where it should. Waiting goes through Await, which logs a failure; Choose builds on
 * MoveTo and Confirm, and the longer errands chain these with && so that the first failure stops
 * the rest. Keys and pad steer a cursor that is read back from the scene, while the pointer clicks
 * paths directly. Calls depend on the page that is open, so the main menu comes before the lobby,
 * and the lobby before its rooms.
 */
#include "sim/online/lobby_visitor.h"

#include "core/camera_fade.h"
#include "foundation/player_prefs_mgr.h"
#include "online/network_mgr.h"
#include "platform/rooms/photon_network.h"
#include "platform/ui/widgets/input_field.h"
#include "platform/ui/widgets/selectable.h"
#include "screens/menus/default_main_menu_screen.h"
#include "screens/menus/new_spin_ui.h"
#include "screens/screen_switch.h"

namespace {

/// Seconds
constexpr double Glance = 0.3;
// Ends the search when the cursor circles without ever meeting the item.
constexpr int MaxCursorMoves = 30;
constexpr int WheelEntries = 6;
/// Canvas units within which two items count as one row.
constexpr float RowTolerance = 12;

// An item that does not exist yet counts as not pressable, so this can be polled while a page is
// still being built.
bool IsPressable(const std::string& path) {
    const SceneObject* object = SceneObject::Find(path);
    const auto* widget = object ? object->Get<Selectable>() : nullptr;
    return widget && widget->IsInteractable();
}

/// Where the cursor is on the screen that the item belongs to.
const SceneObject* CursorBeside(const SceneObject& item) {
    // The item must lie beneath a KordoScreen, as the result of the search is used unchecked.
    // Marked widgets without navigation are passed over, since the cursor cannot stand on them.
    for (const Selectable* widget : item.GetInParents<KordoScreen>()->Object().GetAllInChildren<Selectable>()) {
        if (widget->marked && widget->navigation.mode != NavigationMode::None) return &widget->Object();
    }
    return nullptr;
}

// Null while another screen is current, which the waiting conditions test before they use it.
DefaultMainMenuScreen* MainMenu() { return dynamic_cast<DefaultMainMenuScreen*>(Kordo::currentScreen.Get()); }

}  // namespace

// The pad is connected only for that device; for the others its number stays 0 and is not used.
LobbyVisitor::LobbyVisitor(GameDriver& driver, Device usedDevice) : game(driver), device(usedDevice) {
    PlayerPrefsMgr::SetInt("GameFirstOpen", 1);
    if (device == Device::Pad) pad = game.ConnectPad();
}

NetworkScreenMode LobbyVisitor::Page() {
    return NetworkScreen::Ins ? NetworkScreen::Ins->ScreenMode() : NetworkScreenMode::None;
}

bool LobbyVisitor::Await(const std::string& what, const std::function<bool()>& condition) {
    const bool holds = game.AwaitOthers(condition);
    if (!holds) Log::Error("Waited in vain for {}, on the page {}.", what, Name(Page()));
    return holds;
}

bool LobbyVisitor::AwaitPage(NetworkScreenMode page) {
    // The page must also have finished fading, so that a press does not fall into the transition.
    return Await(fmt::format("the page {}", Name(page)), [page] { return Page() == page && !CameraFade::IsFadeing(); });
}

bool LobbyVisitor::AwaitText(const std::string& piece) {
    return Await("the text " + piece, [&piece] { return GameDriver::ShowsText(piece); });
}

bool LobbyVisitor::AwaitMainMenu() {
    return Await("the main menu", [] {
        return MainMenu() && MainMenu()->controls->IsActive() && !NetworkScreen::Ins && !CameraFade::IsFadeing();
    });
}

bool LobbyVisitor::AwaitRoom(int playerCount) {
    return Await(fmt::format("a room of {}", playerCount), [playerCount] {
        if (Page() != NetworkScreenMode::Room || CameraFade::IsFadeing()) return false;
        const NetworkMgr& room = NetworkMgr::Ins();
        const auto isKnown = [&room](int actor) { return room.ActorName.contains(actor); };
        // The count alone is not enough, as a participant can be listed before the name is there.
        return room.PlayerCount() == playerCount && std::all_of(room.ActorList.begin(), room.ActorList.end(), isKnown);
    });
}

// One press per call, and only the signs matter. The vertical direction wins when both are given:
// Push(1, -1) goes down.
void LobbyVisitor::Push(int x, int y) {
    if (device == Device::Pad) {
        using enum PadButton;
        game.Press(pad, y != 0 ? (y > 0 ? DpadUp : DpadDown) : (x > 0 ? DpadRight : DpadLeft));
    } else {
        game.Press(y != 0 ? (y > 0 ? KeyCode::W : KeyCode::S) : (x > 0 ? KeyCode::D : KeyCode::A));
    }
}

void LobbyVisitor::Confirm() { device == Device::Pad ? game.Press(pad, PadButton::South) : game.Press(KeyCode::T); }

void LobbyVisitor::PressStart() {
    if (device == Device::Pointer) game.Click("Banner/Start");
    if (device == Device::Pad) game.Press(pad, PadButton::Start);
    if (device == Device::Keys) game.Press(KeyCode::Q);
}

bool LobbyVisitor::OpenLobby() {
    if (!AwaitMainMenu()) return false;
    game.RunSeconds(1);
    // The option is read before each turn, so a wheel that already stands on Network is not
    // turned. The bound ends the loop after one full round; if the entry was not found, the wait
    // for the lobby fails instead.
    for (int turn = 0; turn < WheelEntries && MainMenu()->spinUI->getNowSelectOption() != MenuOptions::Network;
         ++turn) {
        // Push returns nothing, so the result of the click is cast to void to give both branches
        // one type.
        device == Device::Pointer ? static_cast<void>(game.Click("TurnDown")) : Push(0, -1);
        game.RunSeconds(Glance);
    }
    device == Device::Pointer ? static_cast<void>(game.Click("Controls/Wheel")) : Confirm();
    return Await("the lobby", [] { return Page() != NetworkScreenMode::None; });
}

bool LobbyVisitor::GoOnline() {
    return OpenLobby() && Choose("SelectServer/Items/Connect") && Await("the service", PhotonNetwork::IsReadyForRooms);
}

// Waits first, because the item may still be loading or disabled. The pointer needs no cursor and
// is done after that.
bool LobbyVisitor::MoveTo(const std::string& path) {
    if (!Await(path, [&path] { return IsPressable(path); })) return false;
    game.RunFrames(2);
    if (device == Device::Pointer) return true;
    for (int move = 0; move < MaxCursorMoves; ++move) {
        // Item and cursor are looked up anew for each move, since a press can change the screen;
        // when either is gone, the loop ends and the failure is logged.
        const SceneObject* item = SceneObject::Find(path);
        const SceneObject* cursor = item ? CursorBeside(*item) : nullptr;
        if (!cursor) break;
        if (cursor == item) return true;
        // The distance is taken in the item's own units, so that the tolerance holds at any scale
        // of the canvas.
        const Vector3 way = item->WorldToLocal(item->Position()) - item->WorldToLocal(cursor->Position());
        // Rows come before columns: a way of (40, 15) goes up, as 15 exceeds 12, while (40, 5)
        // counts as the same row and goes right.
        Push(way.x > 0 ? 1 : -1, int{way.y > RowTolerance} - int{way.y < -RowTolerance});
    }
    Log::Error("The cursor does not reach {}.", path);
    return false;
}

bool LobbyVisitor::Choose(const std::string& path) {
    if (!MoveTo(path)) return false;
    if (device == Device::Pointer) return game.Click(path);
    Confirm();
    return true;
}

// The sign gives the direction and the size the number of presses: -2 clicks Left twice, or pushes
// left twice. Zero only moves to the item.
bool LobbyVisitor::Change(const std::string& path, int steps) {
    if (!MoveTo(path)) return false;
    for (int step = 0; step < std::abs(steps); ++step) {
        if (device == Device::Pointer) {
            game.Click(path + (steps < 0 ? "/Left" : "/Right"));
        } else {
            Push(steps, 0);
        }
    }
    return true;
}

bool LobbyVisitor::Enter(const std::string& overlay, const std::string& text) {
    const std::string plate = overlay + "/Plate/";
    // What an earlier visit left in the field would otherwise stay in front of the new text.
    if (!Choose(plate + "Keys/Clear")) return false;
    if (device == Device::Keys) {
        // The confirming key and the text land in one frame, as when a quick typist meets a slow frame.
        if (!MoveTo(plate + "Field")) return false;
        // This is the key that Confirm uses, so it both chooses the field and arrives together
        // with the text.
        game.PressAndType(KeyCode::T, text);
        game.Press(KeyCode::Return);
    } else {
        for (const char character : text) {
            // The keys are named in lower case, and Shift is pressed again after each capital:
            // "Ab" becomes Shift, Key_a, Shift, Key_b.
            const bool isCapital = std::isupper(character) != 0;
            if (isCapital && !Choose(plate + "Keys/Shift")) return false;
            if (!Choose(plate + "Keys/Key_" + static_cast<char>(std::tolower(character)))) return false;
            if (isCapital && !Choose(plate + "Keys/Shift")) return false;
        }
    }
    const auto* field = SceneObject::Find(plate + "Field")->Get<InputField>();
    // Checked before confirming, so a wrong text is never submitted.
    if (field->Value() != text) {
        Log::Error("Typed \"{}\" into {}, which reads \"{}\".", text, overlay, field->Value());
        return false;
    }
    return Choose(plate + "Confirm");
}

// Keys and pad confirm without moving the cursor; only the pointer has to name the button.
bool LobbyVisitor::Acknowledge(const std::string& message) {
    if (!AwaitText(message)) return false;
    game.RunSeconds(Glance);
    if (device == Device::Pointer) return game.Click("MessageBox/Band/Ok");
    Confirm();
    return true;
}

bool LobbyVisitor::CreateRoom(const std::string& password) {
    if (!Choose("RoomList/Items/Create")) return false;
    // With an empty password the overlay is not opened at all.
    if (!password.empty() && !(Choose("CreateRoom/Items/Password") && Enter("NetworkScreen/Password", password))) {
        return false;
    }
    return Choose("CreateRoom/Items/Create") && Await("the new room", [] { return NetworkMgr::Ins().PlayerNum == 0; });
}

bool LobbyVisitor::ChooseFirstRoom() {
    // The service's list fills independently of the page, so the refresh comes after it has a
    // room; Choose then waits until the first entry can be pressed.
    return Await("a room", [] { return !PhotonNetwork::GetRoomList().empty(); }) && Choose("RoomList/Items/Refresh") &&
           Choose("RoomList/Grid/Room0");
}
