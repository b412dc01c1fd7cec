/// Players' accounts and characters: the answer to each request of the login service. Safe on any thread.
/// Only digests of device secrets and passwords are stored. A new username may not look like one that is taken.
#pragma once

#include <functional>
#include <variant>

#include "server/database.h"
#include "server/login_limits.h"
#include "server/title.h"
#include "server/tokens.h"

namespace server {

template <class Request>
using Answer = std::variant<typename Request::Result, Backend::Error>;

class Accounts {
public:
    static const char* const Schema;

    /// Brings records kept by an older server up to date.
    Accounts(Database& database, const Tokens& tokens, Title title);

    /// Before it makes an account, asks `mayCreate`, which gives the refusal when it may not.
    Answer<Backend::DeviceLogin> Serve(const Backend::DeviceLogin& request,
                                       const std::function<std::optional<Backend::Error>()>& mayCreate = {});
    /// Digests are made in turns shared fairly among the addresses that ask, `from` being this one's.
    Answer<Backend::PasswordLogin> Serve(const Backend::PasswordLogin& request, const std::string& from = {});
    Answer<Backend::Registration> Serve(const Backend::Registration& request, const std::string& from = {});

    // For a player whose session was checked.

    Answer<Backend::GetRoomToken> Serve(const Backend::GetRoomToken& request, const std::string& playerId);
    Answer<Backend::GetTitleData> Serve(const Backend::GetTitleData& request, const std::string& playerId);
    Answer<Backend::GetCatalog> Serve(const Backend::GetCatalog& request, const std::string& playerId);
    Answer<Backend::GetPlayerInfo> Serve(const Backend::GetPlayerInfo& request, const std::string& playerId);
    Answer<Backend::GetCharacters> Serve(const Backend::GetCharacters& request, const std::string& playerId);
    Answer<Backend::GrantCharacter> Serve(const Backend::GrantCharacter& request, const std::string& playerId);
    Answer<Backend::GetCharacterInventory> Serve(const Backend::GetCharacterInventory& request,
                                                 const std::string& playerId);

private:
    Backend::LoginResult SessionFor(const std::string& playerId) const {
        return {playerId, tokens.IssueSession(playerId)};
    }

    /// Nothing when the server is too busy making others.
    std::optional<std::string> PasswordDigest(const std::string& salt, const std::string& password,
                                              const std::string& from);
    /// Gives each account with a username the key that its name is compared by.
    void KeyNames();

    Database& database;
    const Tokens& tokens;
    const Title title;
    HashingShare hashing;
};

}  // namespace server
