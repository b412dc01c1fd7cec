#include "server/accounts.h"

#include "platform/wire/messages.h"
#include "platform/wire/secrets.h"

namespace server {

using namespace Backend;

namespace {

constexpr int IdBytes = 8;
constexpr int SaltBytes = 16;
constexpr std::size_t ShortestDeviceId = 16;
constexpr std::size_t ShortestUsername = 3;
constexpr std::size_t ShortestPassword = 6;

/// How long a password waits for its turn at hashing.
constexpr std::chrono::milliseconds HashingPatience(2000);

Error DatabaseError() { return {ErrorCode::InternalServerError, "The server cannot reach its records."}; }
Error Busy() { return {ErrorCode::LimitExceeded, "The server is busy. Try again in a moment."}; }

bool IsWithin(const std::string& text, std::size_t shortest) {
    return text.size() >= shortest && text.size() <= wire::MaxNameBytes;
}

}  // namespace

const char* const Accounts::Schema = R"(
    PRAGMA journal_mode = WAL;
    CREATE TABLE IF NOT EXISTS players (
        id TEXT PRIMARY KEY, device_digest TEXT UNIQUE, username TEXT UNIQUE COLLATE NOCASE, email TEXT,
        display_name TEXT, salt TEXT, password_digest TEXT);
    CREATE TABLE IF NOT EXISTS characters (id TEXT PRIMARY KEY, player TEXT NOT NULL, name TEXT, item TEXT);
    CREATE INDEX IF NOT EXISTS characters_by_player ON characters (player);
)";

Answer<DeviceLogin> Accounts::Serve(const DeviceLogin& request,
                                    const std::function<std::optional<Error>()>& mayCreate) {
    if (!IsWithin(request.deviceId, ShortestDeviceId))
        return Error{ErrorCode::InvalidParams, "That is no device identifier."};
    const std::string digest = wire::KeyedDigest(Name(request.kind), request.deviceId);
    const char* const find = "SELECT id FROM players WHERE device_digest = ?";
    auto rows = database.Run(find, {digest});
    if (rows && rows->empty() && request.createAccount) {
        if (std::optional<Error> refusal = mayCreate ? mayCreate() : std::nullopt) return *refusal;
        database.Run("INSERT OR IGNORE INTO players (id, device_digest) VALUES (?, ?)",
                     {wire::RandomHex(IdBytes), digest});
        rows = database.Run(find, {digest});
    }
    if (!rows) return DatabaseError();
    if (rows->empty()) return Error{ErrorCode::AccountNotFound, "This device has no account."};
    return SessionFor(rows->front()[0]);
}

Answer<PasswordLogin> Accounts::Serve(const PasswordLogin& request) {
    const auto rows =
        database.Run("SELECT id, salt, password_digest FROM players WHERE username = ?", {request.username});
    if (!rows) return DatabaseError();
    // An unknown name takes as long, and gets the same answer, as a wrong password.
    const Database::Row player = rows->empty() ? Database::Row(3) : rows->front();
    const std::optional<std::string> digest = PasswordDigest(player[1], request.password);
    if (!digest) return Busy();
    if (!wire::AreSameSecret(*digest, player[2])) {
        return Error{ErrorCode::InvalidUsernameOrPassword, "Invalid username or password"};
    }
    return SessionFor(player[0]);
}

Answer<Registration> Accounts::Serve(const Registration& request) {
    if (!IsWithin(request.username, ShortestUsername) || !IsWithin(request.password, ShortestPassword) ||
        !IsWithin(request.email, request.requireBothUsernameAndEmail ? 1 : 0) || !IsWithin(request.displayName, 0)) {
        return Error{ErrorCode::InvalidParams, "A field is too short or too long."};
    }
    const std::string salt = wire::RandomHex(SaltBytes);
    const std::optional<std::string> digest = PasswordDigest(salt, request.password);
    if (!digest) return Busy();
    const auto rows = database.Run(
        "INSERT OR IGNORE INTO players (id, username, email, display_name, salt, password_digest) "
        "VALUES (?, ?, ?, ?, ?, ?) RETURNING id",
        {wire::RandomHex(IdBytes), request.username, request.email, request.displayName, salt, *digest});
    if (!rows) return DatabaseError();
    if (rows->empty()) return Error{ErrorCode::UsernameNotAvailable, "That username is taken."};
    return SessionFor(rows->front()[0]);
}

std::optional<std::string> Accounts::PasswordDigest(const std::string& salt, const std::string& password) {
    std::optional<std::string> digest;
    hashing.Run(HashingPatience, [&] { digest = wire::PasswordDigest(salt, password); });
    return digest;
}

Answer<GetRoomToken> Accounts::Serve(const GetRoomToken& request, const std::string& playerId) {
    return RoomTokenResult{tokens.IssueRoomToken(playerId, request.applicationId)};
}

Answer<GetTitleData> Accounts::Serve(const GetTitleData& request, const std::string& /*playerId*/) {
    TitleDataResult result;
    for (const std::string& key : request.keys) {
        if (const auto entry = title.data.find(key); entry != title.data.end()) result.data.insert(*entry);
    }
    return result;
}

Answer<GetCatalog> Accounts::Serve(const GetCatalog& /*request*/, const std::string& /*playerId*/) {
    return CatalogResult{title.catalog};
}

Answer<GetPlayerInfo> Accounts::Serve(const GetPlayerInfo& /*request*/, const std::string& playerId) {
    const auto rows = database.Run("SELECT username, display_name FROM players WHERE id = ?", {playerId});
    if (!rows) return DatabaseError();
    if (rows->empty()) return Error{ErrorCode::AccountNotFound, "The account is not on this server."};
    return PlayerInfo{playerId, rows->front()[0], rows->front()[1]};
}

Answer<GetCharacters> Accounts::Serve(const GetCharacters& request, const std::string& playerId) {
    if (!request.playerId.empty() && request.playerId != playerId)
        return Error{ErrorCode::InvalidParams, "That is another player."};
    const auto rows = database.Run("SELECT id, name, item FROM characters WHERE player = ? ORDER BY rowid", {playerId});
    if (!rows) return DatabaseError();
    CharactersResult result;
    for (const Database::Row& row : *rows) result.characters.push_back({row[0], row[1], row[2]});
    return result;
}

Answer<GrantCharacter> Accounts::Serve(const GrantCharacter& request, const std::string& playerId) {
    constexpr int MaxCharacters = 32;
    if (!IsWithin(request.characterName, 1))
        return Error{ErrorCode::InvalidParams, "The name is too short or too long."};
    if (!title.FindItem(request.itemId)) return Error{ErrorCode::ItemNotFound, "The catalog has no such item."};
    const auto rows = database.Run(
        "INSERT INTO characters SELECT ?1, ?2, ?3, ?4 "
        "WHERE (SELECT count(*) FROM characters WHERE player = ?2) < CAST(?5 AS INTEGER) RETURNING id",
        {wire::RandomHex(IdBytes), playerId, request.characterName, request.itemId, std::to_string(MaxCharacters)});
    if (!rows) return DatabaseError();
    if (rows->empty()) return Error{ErrorCode::LimitExceeded, "The player has too many characters."};
    return Character{rows->front()[0], request.characterName, request.itemId};
}

Answer<GetCharacterInventory> Accounts::Serve(const GetCharacterInventory& request, const std::string& playerId) {
    const auto rows =
        database.Run("SELECT name, item FROM characters WHERE id = ? AND player = ?", {request.characterId, playerId});
    if (!rows) return DatabaseError();
    if (rows->empty()) return Error{ErrorCode::CharacterNotFound, "The player has no such character."};
    InventoryResult result;
    const CatalogItem* kind = title.FindItem(rows->front()[1]);
    for (const std::string& itemId : kind ? kind->bundledItems : std::vector<std::string>()) {
        const std::string instanceId = request.characterId + "-" + std::to_string(result.inventory.size());
        ItemInstance instance{itemId, instanceId, {{"Owner", rows->front()[0]}}};
        if (const CatalogItem* item = title.FindItem(itemId)) {
            instance.itemClass = item->itemClass;
            instance.displayName = item->displayName;
        }
        result.inventory.push_back(std::move(instance));
    }
    return result;
}

}  // namespace server
