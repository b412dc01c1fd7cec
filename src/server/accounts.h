/// Players' accounts and characters: the answer to each request of the login service. Safe on any thread.
/// Only digests of device secrets and passwords are stored.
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

    Accounts(Database& database, const Tokens& tokens, Title title)
        : database(database), tokens(tokens), title(std::move(title)) {}

    /// Before it makes an account, asks `mayCreate`, which gives the refusal when it may not.
    Answer<Backend::DeviceLogin> Serve(const Backend::DeviceLogin& request,
                                       const std::function<std::optional<Backend::Error>()>& mayCreate = {});
    Answer<Backend::PasswordLogin> Serve(const Backend::PasswordLogin& request);
    Answer<Backend::Registration> Serve(const Backend::Registration& request);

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
    std::optional<std::string> PasswordDigest(const std::string& salt, const std::string& password);

    Database& database;
    const Tokens& tokens;
    const Title title;
    HashingShare hashing;
};

}  // namespace server
