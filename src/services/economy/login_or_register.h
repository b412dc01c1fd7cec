/// A form for trying the account backend by hand: `--set debug.scene=BackendTest`. It logs in and fetches the catalog.
/// Handed the player's information, it lists a character's inventory, granting a test character if there is none.
#pragma once

#include "platform/scene/component.h"
#include "platform/ui/gui.h"
#include "platform/wire/account_records.h"

namespace PlayfabTest {

enum class LoginState { Form = 2, LoggedIn = 3, HasUserInfo = 4 };
inline LoginState loginState = LoginState::Form;

class LoginOrRegister : public GuiComponent {
public:
    std::string titleId;
    KORDO_FIELDS(titleId)

    std::string username;
    std::string password;
    /// Shown under the form, or after the login as the whole page.
    std::string errorLabel;
    GuiStyle errorLabelStyle;
    std::vector<Backend::CatalogItem> catalog;
    Backend::PlayerInfo userInfo;
    std::vector<Backend::Character> characters;

    /// What the button does.
    void Login();

    virtual void OnLoginResult(const Backend::LoginResult& result);
    virtual void OnCatalog(const Backend::CatalogResult& result);
    virtual void OnCharacterCreated(const Backend::Character& result);
    virtual void OnCharacterInventory(const Backend::InventoryResult& result);
    virtual void OnCharacterList(const Backend::CharactersResult& result);
    virtual void OnUserInfo(const Backend::PlayerInfo& result);
    virtual void OnPlayFabError(const Backend::Error& error);

    void OnCreate() override;
    void OnGui() override;

private:
    template <class Request>
    void Ask(const Request& request, void (LoginOrRegister::*onResult)(const typename Request::Result&));
    std::string Describe(const Backend::ItemInstance& item) const;
};

}  // namespace PlayfabTest
