/// The login service's requests and answers. Each request is a JSON object posted to its `Path`; the answer is its
/// `Result` with status 200, or else an Error. A session travels in the header "Authorization: Bearer".
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/enum.h"
#include "platform/base/fields.h"

namespace Backend {

// Unknown is also the code of an Error that nothing has filled in.
KORDO_ENUM(ErrorCode, Unknown, ConnectionError, InvalidParams, NotAuthenticated, AccountNotFound,
           InvalidUsernameOrPassword, UsernameNotAvailable, ItemNotFound, CharacterNotFound, LimitExceeded,
           InternalServerError);

struct Error {
    ErrorCode code = ErrorCode::Unknown;
    std::string message;
    KORDO_FIELDS(code, message)
};

using Texts = std::map<std::string, std::string>;

// Shared by both logins and the registration, so a caller can handle all three answers alike.
struct LoginResult {
    std::string playerId;
    std::string session;
    KORDO_FIELDS(playerId, session)
};

KORDO_ENUM(DeviceKind, Custom, Android, Ios);

// Names no user and carries no password: the device id alone stands for the account, so keep it
// out of logs as you would a password.
struct DeviceLogin {
    static constexpr const char* Path = "/login/device";
    using Result = LoginResult;
    std::string titleId;
    DeviceKind kind = DeviceKind::Custom;
    /// The device's secret.
    std::string deviceId;
    std::string deviceModel;
    std::string operatingSystem;
    // Off by default, so a caller has to ask for a new account explicitly.
    bool createAccount = false;
    KORDO_FIELDS(titleId, kind, deviceId, deviceModel, operatingSystem, createAccount)
};

// Has a field for the username but none for an email address, and none that asks for a new
// account.
struct PasswordLogin {
    static constexpr const char* Path = "/login/password";
    using Result = LoginResult;
    std::string titleId;
    std::string username;
    std::string password;
    KORDO_FIELDS(titleId, username, password)
};

/// Also logs in.
struct Registration {
    static constexpr const char* Path = "/register";
    using Result = LoginResult;
    std::string titleId;
    std::string username;
    std::string email;
    std::string displayName;
    std::string password;
    // On by default, so a caller that leaves out the username or the email has to switch it off.
    bool requireBothUsernameAndEmail = true;
    KORDO_FIELDS(titleId, username, email, displayName, password, requireBothUsernameAndEmail)
};

struct RoomTokenResult {
    /// Good for a minute or two, for this player and application.
    std::string token;
    KORDO_FIELDS(token)
};
// Names only the application; the player follows from the session. As the token is short-lived,
// ask for it just before it is used.
struct GetRoomToken {
    static constexpr const char* Path = "/room-token";
    using Result = RoomTokenResult;
    std::string applicationId;
    KORDO_FIELDS(applicationId)
};

struct TitleDataResult {
    /// Only the keys that exist.
    Texts data;
    KORDO_FIELDS(data)
};
// A key that does not exist is missing from the answer, not empty. Look it up with find(), since
// at() throws for it and operator[] adds an empty text.
struct GetTitleData {
    static constexpr const char* Path = "/title-data";
    using Result = TitleDataResult;
    std::vector<std::string> keys;
    KORDO_FIELDS(keys)
};

struct Consumable {
    // Unset is different from 0, so test for a value before reading the number.
    std::optional<unsigned> usageCount;
    /// In seconds.
    std::optional<unsigned> usagePeriod;
    std::string usagePeriodGroup;
    KORDO_FIELDS(usageCount, usagePeriod, usagePeriodGroup)
};
// Describes a kind of item, while ItemInstance is one that a character holds; the two meet in
// `itemId`.
struct CatalogItem {
    std::string itemId;
    std::string itemClass;
    std::string displayName;
    // A single string here, but a map of texts in ItemInstance, so the two cannot be read by the
    // same code.
    std::string customData;
    /// The items that a character of this kind starts with.
    std::vector<std::string> bundledItems;
    std::string description;
    bool canBecomeCharacter = false;
    bool isStackable = false;
    bool isTradable = false;
    Consumable consumable;
    KORDO_FIELDS(itemId, itemClass, displayName, customData, bundledItems, description, canBecomeCharacter, isStackable,
                 isTradable, consumable)
};
struct CatalogResult {
    std::vector<CatalogItem> catalog;
    KORDO_FIELDS(catalog)
};
// Has no fields of its own, so the object that is posted is empty.
struct GetCatalog {
    static constexpr const char* Path = "/catalog";
    using Result = CatalogResult;
    KORDO_FIELDS()
};

struct PlayerInfo {
    std::string playerId;
    std::string username;
    std::string displayName;
    KORDO_FIELDS(playerId, username, displayName)
};
// Takes no player id: the answer is about the player whose session is sent.
struct GetPlayerInfo {
    static constexpr const char* Path = "/player";
    using Result = PlayerInfo;
    KORDO_FIELDS()
};

// Its `characterId` is what GetCharacterInventory asks for.
struct Character {
    std::string characterId;
    std::string characterName;
    /// The catalog item that it was granted from.
    std::string characterType;
    KORDO_FIELDS(characterId, characterName, characterType)
};
struct CharactersResult {
    std::vector<Character> characters;
    KORDO_FIELDS(characters)
};
struct GetCharacters {
    static constexpr const char* Path = "/characters";
    using Result = CharactersResult;
    /// Only the session's own player may be named.
    std::string playerId;
    KORDO_FIELDS(playerId)
};
// Picks a catalog item by `itemId` and answers with the new character itself, so its id is at hand
// without another GetCharacters.
struct GrantCharacter {
    static constexpr const char* Path = "/characters/grant";
    using Result = Character;
    std::string characterName;
    std::string itemId;
    KORDO_FIELDS(characterName, itemId)
};

// Two items of the same kind share `itemId` and differ in `itemInstanceId`, so use the latter to
// tell them apart.
struct ItemInstance {
    std::string itemId;
    std::string itemInstanceId;
    Texts customData;
    std::string itemClass;
    std::string displayName;
    /// Seconds since 1970, UTC.
    std::optional<std::int64_t> purchaseDate;
    // Signed, unlike the catalog's `usageCount`. Convert before comparing the two, because a plain
    // comparison turns -1 into the largest unsigned number. Unset does not mean 0 uses.
    std::optional<int> remainingUses;
    KORDO_FIELDS(itemId, itemInstanceId, customData, itemClass, displayName, purchaseDate, remainingUses)
};
struct InventoryResult {
    std::vector<ItemInstance> inventory;
    KORDO_FIELDS(inventory)
};
// Asks for one character at a time; a view of all a player's items needs a request for each entry
// of CharactersResult.
struct GetCharacterInventory {
    static constexpr const char* Path = "/characters/inventory";
    using Result = InventoryResult;
    std::string characterId;
    KORDO_FIELDS(characterId)
};

}  // namespace Backend
