/*
 * Draws the login form and runs a chain of backend requests in which each answer's handler sends
 * the next. A login leads to the catalog. Being handed the player's information leads to the
 * character list, then to an inventory, with a grant in between if the list is empty. The
 * inventory report looks items up in the stored catalog, so that answer has to come first for
 * template lines to appear. Errors and the report share one label.
 */
#include "services/economy/login_or_register.h"

#include <algorithm>

#include "platform/accounts/backend.h"
#include "platform/base/log.h"

namespace PlayfabTest {
namespace {

constexpr float Gap = 10;
constexpr Color Red{1, 0, 0, 1};

}  // namespace

// Sends a request and routes its answer to a member function. Request is deduced from the first
// argument alone, so a handler for another result type does not compile. Calling through the
// member pointer still reaches a subclass's override. An answer that finds the handle empty is
// dropped.
template <class Request>
void LoginOrRegister::Ask(const Request& request, void (LoginOrRegister::*onResult)(const typename Request::Result&)) {
    const Handle<LoginOrRegister> self = this;
    Backend::Send(
        request,
        [self, onResult](const typename Request::Result& result) {
            if (self) (self.Get()->*onResult)(result);
        },
        [self](const Backend::Error& error) {
            if (self) self->OnPlayFabError(error);
        });
}

void LoginOrRegister::OnCreate() {
    Backend::titleId = titleId;
    errorLabelStyle.textColor = Red;
}

void LoginOrRegister::OnGui() {
    if (loginState != LoginState::Form)
        return Gui::Label(Gui::NextRow(Gui::ScreenSize().y), errorLabel, errorLabelStyle);

    Gui::Label(Gui::NextRow(), "Username:\t");
    Gui::TextField(Gui::NextRow(), username);
    Gui::Label(Gui::NextRow(), "Password:\t");
    Gui::TextField(Gui::NextRow(), password, '*');
    Gui::Space(Gap);
    Gui::Label(Gui::NextRow(), errorLabel, errorLabelStyle);
    Gui::Space(Gap);
    if (Gui::Button(Gui::NextRow(), "Login")) Login();
}

void LoginOrRegister::Login() {
    // The username is checked first, so with both fields empty the label reads "Empty Username".
    // With both filled the label becomes empty, which wipes an earlier error and lets the next
    // line pass.
    errorLabel = username.empty() ? "Empty Username" : password.empty() ? "Empty Password" : "";
    if (!errorLabel.empty()) return;
    Ask(Backend::PasswordLogin{Backend::titleId, username, password}, &LoginOrRegister::OnLoginResult);
}

void LoginOrRegister::OnLoginResult(const Backend::LoginResult&) {
    // The state changes before the catalog arrives, so if that request fails the error is shown as
    // the whole page and the form does not come back.
    loginState = LoginState::LoggedIn;
    errorLabel.clear();
    Ask(Backend::GetCatalog{}, &LoginOrRegister::OnCatalog);
}

void LoginOrRegister::OnCatalog(const Backend::CatalogResult& result) { catalog = result.catalog; }

void LoginOrRegister::OnUserInfo(const Backend::PlayerInfo& result) {
    userInfo = result;
    Ask(Backend::GetCharacters{userInfo.playerId}, &LoginOrRegister::OnCharacterList);
    loginState = LoginState::HasUserInfo;
    errorLabel.clear();
}

void LoginOrRegister::OnCharacterList(const Backend::CharactersResult& result) {
    characters = result.characters;
    if (characters.empty()) {
        Ask(Backend::GrantCharacter{"Test Character", "P_CHAR_BOXER_M"}, &LoginOrRegister::OnCharacterCreated);
    } else {
        Ask(Backend::GetCharacterInventory{characters.front().characterId}, &LoginOrRegister::OnCharacterInventory);
    }
}

// The new id goes straight into the inventory request; the stored character list stays empty.
void LoginOrRegister::OnCharacterCreated(const Backend::Character& result) {
    Ask(Backend::GetCharacterInventory{result.characterId}, &LoginOrRegister::OnCharacterInventory);
}

std::string LoginOrRegister::Describe(const Backend::ItemInstance& item) const {
    std::string lines = fmt::format("{}\t\t{}\n", item.itemId, item.itemInstanceId);
    const auto kind = std::find_if(catalog.begin(), catalog.end(),
                                   [&item](const Backend::CatalogItem& entry) { return entry.itemId == item.itemId; });
    // An item without a catalog entry just loses its template line.
    if (kind != catalog.end()) lines += fmt::format("\tTemplate:\t{}\n", kind->customData);
    for (const auto& [key, value] : item.customData) lines += fmt::format("\tInstance:\t{}\t->\t{}\n", key, value);
    return lines + "\n";
}

void LoginOrRegister::OnCharacterInventory(const Backend::InventoryResult& result) {
    std::string report;
    for (const Backend::ItemInstance& item : result.inventory) report += Describe(item);
    // Appended, so a second inventory answer adds its report below the first. An empty inventory
    // leaves the label as it was.
    if (!report.empty()) errorLabel += "\n\n" + report;
}

void LoginOrRegister::OnPlayFabError(const Backend::Error& error) {
    errorLabel = fmt::format("{}:\t{}", Name(error.code), error.message);
}

}  // namespace PlayfabTest
