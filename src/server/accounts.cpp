/*
 * Answers the login service's requests from the `players` and `characters` tables and the title's
 * fixed data. Logins and registration find or make a row in `players` and end in SessionFor; the
 * other requests take the id of a player whose session was checked before. Database::Run gives no
 * value on failure and an empty list when nothing matched, and the two get different errors. Run
 * holds its lock for one statement, so rules that two simultaneous requests could break, such as
 * distinct names, are kept inside single SQL statements.
 */
#include "server/accounts.h"

#include "platform/wire/messages.h"
#include "platform/wire/secrets.h"
#include "server/account_names.h"

namespace server {

using namespace Backend;

namespace {

// FriendLobbies::Admit reads an id back with strtoull: 8 bytes are 16 hexadecimal digits, which
// just fill 64 bits. Longer ids would overflow, and different players would share one number.
constexpr int IdBytes = 8;
constexpr int SaltBytes = 16;
constexpr std::size_t ShortestDeviceId = 16;
constexpr std::size_t ShortestUsername = 3;
constexpr std::size_t ShortestPassword = 6;

/// How long a password waits for its turn at hashing.
constexpr std::chrono::milliseconds HashingPatience(2000);

Error NotPlain() { return {ErrorCode::InvalidParams, "A name may hold no control or invisible characters."}; }
Error DatabaseError() { return {ErrorCode::InternalServerError, "The server cannot reach its records."}; }
Error Busy() { return {ErrorCode::LimitExceeded, "The server is busy. Try again in a moment."}; }

// Both ends are allowed, and the size is in bytes, not characters: "éa" is three bytes of UTF-8
// and so passes ShortestUsername.
bool IsWithin(const std::string& text, std::size_t shortest) {
    return text.size() >= shortest && text.size() <= wire::MaxNameBytes;
}

}  // namespace

// Leaves existing tables as they are, so a `players` table from before `name_key` still lacks it,
// and an index on that column would fail here; KeyNames adds both. UNIQUE lets many rows hold
// NULL, so device accounts without a username do not collide.
const char* const Accounts::Schema = R"(
    PRAGMA journal_mode = WAL;
    CREATE TABLE IF NOT EXISTS players (
        id TEXT PRIMARY KEY, device_digest TEXT UNIQUE, username TEXT UNIQUE COLLATE NOCASE, email TEXT,
        display_name TEXT, salt TEXT, password_digest TEXT, name_key TEXT);
    CREATE TABLE IF NOT EXISTS characters (id TEXT PRIMARY KEY, player TEXT NOT NULL, name TEXT, item TEXT);
    CREATE INDEX IF NOT EXISTS characters_by_player ON characters (player);
)";

Accounts::Accounts(Database& records, const Tokens& issuer, Title served)
    : database(records), tokens(issuer), title(std::move(served)) {
    KeyNames();
}

void Accounts::KeyNames() {
    const auto column = database.Run("SELECT 1 FROM pragma_table_info('players') WHERE name = 'name_key'", {});
    if (!column) return;
    if (column->empty()) database.Run("ALTER TABLE players ADD COLUMN name_key TEXT", {});
    database.Run("CREATE INDEX IF NOT EXISTS players_by_name_key ON players (name_key)", {});
    const auto unkeyed =
        database.Run("SELECT id, username FROM players WHERE name_key IS NULL AND username IS NOT NULL", {});
    if (!unkeyed || unkeyed->empty()) return;
    database.Run("BEGIN", {});
    for (const Database::Row& row : *unkeyed) {
        // A name taken before names were checked keeps its account; only new names must differ from it.
        const std::optional<AccountName> name = ReadAccountName(row[1]);
        // An unreadable old name becomes its own key; left NULL, it would be picked up again at
        // each start.
        database.Run("UPDATE players SET name_key = ? WHERE id = ?", {name ? name->key : row[1], row[0]});
    }
    database.Run("COMMIT", {});
}

Answer<DeviceLogin> Accounts::Serve(const DeviceLogin& request,
                                    const std::function<std::optional<Error>()>& mayCreate) {
    if (!IsWithin(request.deviceId, ShortestDeviceId))
        return Error{ErrorCode::InvalidParams, "That is no device identifier."};
    // The kind goes into the digest with the identifier, so the same identifier under another kind
    // is another account.
    const std::string digest = wire::KeyedDigest(Name(request.kind), request.deviceId);
    const char* const find = "SELECT id FROM players WHERE device_digest = ?";
    auto rows = database.Run(find, {digest});
    if (rows && rows->empty() && request.createAccount) {
        if (std::optional<Error> refusal = mayCreate ? mayCreate() : std::nullopt) return *refusal;
        // Two first logins of one device may both get here. The UNIQUE digest lets one insert
        // through, OR IGNORE quiets the other, and the second look gives both the same id.
        database.Run("INSERT OR IGNORE INTO players (id, device_digest) VALUES (?, ?)",
                     {wire::RandomHex(IdBytes), digest});
        rows = database.Run(find, {digest});
    }
    if (!rows) return DatabaseError();
    if (rows->empty()) return Error{ErrorCode::AccountNotFound, "This device has no account."};
    return SessionFor(rows->front()[0]);
}

Answer<PasswordLogin> Accounts::Serve(const PasswordLogin& request, const std::string& from) {
    // The column's NOCASE makes "Anna" find "anna", for ASCII letters only. A device account has a
    // NULL username, which equals nothing, so it is not found this way.
    const char* const find = "SELECT id, salt, password_digest FROM players WHERE username = ?";
    auto rows = database.Run(find, {request.username});
    // New names are kept trimmed, so blanks typed around one do not matter.
    if (const std::optional<AccountName> name = ReadAccountName(request.username);
        rows && rows->empty() && name && name->shown != request.username) {
        rows = database.Run(find, {name->shown});
    }
    if (!rows) return DatabaseError();
    // An unknown name takes as long, and gets the same answer, as a wrong password.
    const Database::Row player = rows->empty() ? Database::Row(3) : rows->front();
    // Without a row, the three empty fields still let the hashing run, and only then is the answer
    // chosen.
    const std::optional<std::string> digest = PasswordDigest(player[1], request.password, from);
    if (!digest) return Busy();
    if (!wire::AreSameSecret(*digest, player[2])) {
        return Error{ErrorCode::InvalidUsernameOrPassword, "Invalid username or password"};
    }
    return SessionFor(player[0]);
}

Answer<Registration> Accounts::Serve(const Registration& request, const std::string& from) {
    const std::optional<AccountName> name = ReadAccountName(request.username);
    if (!name || !IsPlainText(request.email) || !IsPlainText(request.displayName)) return NotPlain();
    // The name is measured after trimming: "  ab" counts as two bytes and is too short. An email
    // may be empty unless the request demands both; a display name may always be.
    if (!IsWithin(name->shown, ShortestUsername) || !IsWithin(request.password, ShortestPassword) ||
        !IsWithin(request.email, request.requireBothUsernameAndEmail ? 1 : 0) || !IsWithin(request.displayName, 0)) {
        return Error{ErrorCode::InvalidParams, "A field is too short or too long."};
    }
    const std::string salt = wire::RandomHex(SaltBytes);
    const std::optional<std::string> digest = PasswordDigest(salt, request.password, from);
    if (!digest) return Busy();
    // One statement, so that two registrations of lookalike names cannot both pass the test.
    const auto rows = database.Run(
        "INSERT OR IGNORE INTO players (id, username, email, display_name, salt, password_digest, name_key) "
        "SELECT ?1, ?2, ?3, ?4, ?5, ?6, ?7 WHERE NOT EXISTS (SELECT 1 FROM players WHERE name_key = ?7) RETURNING id",
        {wire::RandomHex(IdBytes), name->shown, request.email, request.displayName, salt, *digest, name->key});
    if (!rows) return DatabaseError();
    // RETURNING gives a row only for an insert that happened. None comes when the key is held or
    // OR IGNORE passed over a clash with a UNIQUE column.
    if (rows->empty()) return Error{ErrorCode::UsernameNotAvailable, "That username is taken."};
    return SessionFor(rows->front()[0]);
}

std::optional<std::string> Accounts::PasswordDigest(const std::string& salt, const std::string& password,
                                                    const std::string& from) {
    std::optional<std::string> digest;
    // The job writes to `digest` by reference while Run lasts. If its turn does not come within
    // HashingPatience, the result stays empty.
    hashing.Run(from, HashingPatience, [&] { digest = wire::PasswordDigest(salt, password); });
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
    // An account made by a device has no names; ReadRow turns their NULLs into empty strings.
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
    if (!IsPlainText(request.characterName)) return NotPlain();
    if (!IsWithin(request.characterName, 1))
        return Error{ErrorCode::InvalidParams, "The name is too short or too long."};
    if (!title.FindItem(request.itemId)) return Error{ErrorCode::ItemNotFound, "The catalog has no such item."};
    // Count and insert are one statement, so simultaneous grants cannot overshoot: with 32
    // characters, 32 < 32 fails and no row comes back. Run binds text, and SQLite sorts any number
    // before any text, so without the CAST the test would always hold. The values follow the
    // column order in Schema.
    const auto rows = database.Run(
        "INSERT INTO characters SELECT ?1, ?2, ?3, ?4 "
        "WHERE (SELECT count(*) FROM characters WHERE player = ?2) < CAST(?5 AS INTEGER) RETURNING id",
        {wire::RandomHex(IdBytes), playerId, request.characterName, request.itemId, std::to_string(MaxCharacters)});
    if (!rows) return DatabaseError();
    if (rows->empty()) return Error{ErrorCode::LimitExceeded, "The player has too many characters."};
    return Character{rows->front()[0], request.characterName, request.itemId};
}

Answer<GetCharacterInventory> Accounts::Serve(const GetCharacterInventory& request, const std::string& playerId) {
    // Asking for the player too makes another's character look the same as one that does not
    // exist.
    const auto rows =
        database.Run("SELECT name, item FROM characters WHERE id = ? AND player = ?", {request.characterId, playerId});
    if (!rows) return DatabaseError();
    if (rows->empty()) return Error{ErrorCode::CharacterNotFound, "The player has no such character."};
    InventoryResult result;
    // Null when the catalog does not list the item; the inventory is then empty.
    const CatalogItem* kind = title.FindItem(rows->front()[1]);
    for (const std::string& itemId : kind ? kind->bundledItems : std::vector<std::string>()) {
        // The inventory is not stored but worked out anew, so ids come from the position:
        // character "ab" gets "ab-0", "ab-1". Reordering a bundle changes which item an id names.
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
