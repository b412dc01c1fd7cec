/*
 * Checks the conversion between catalog items and the game's database records in both directions,
 * the limits on costume and move sets, and a login scene that talks to a server process. The
 * Economy fixture supplies linked catalog items, title data and a database with one known move;
 * its tests import these and compare what is written back as JSON. Import hands back an error or,
 * on success, nothing, whereas reading a character throws.
 */
#include <gtest/gtest.h>

#include "moves/move_info.h"
#include "platform/accounts/backend.h"
#include "platform/scene/scenes.h"
#include "platform/wire/json.h"
#include "services/economy/game_database.h"
#include "services/economy/login_or_register.h"
#include "services/economy/play_fab_converter.h"
#include "sim/game_driver.h"
#include "sim/server_process.h"

namespace {

using namespace PlayFabIntegration::API::PlayFabConverter;
using PlayFabIntegration::EconomyError;
using PlayFabIntegration::API::PlayFabExtensionMethods::Import;
using Kind = EconomyError::Kind;

// Parsing and dumping the data gives it the JSON library's own spacing, so a round trip can be
// compared as text however the literal was laid out. Leaving out uses makes an item without a use
// count.
CatalogItem Item(const std::string& id, const char* itemClass, const char* data, bool tradable = false,
                 std::optional<unsigned> uses = {}) {
    return {.itemId = id,
            .itemClass = itemClass,
            .displayName = "The " + id,
            .customData = Json::parse(data).dump(),
            .description = "About " + id,
            .isTradable = tradable,
            .consumable = {uses}};
}

/// One template of each kind, every one before those that it refers to.
class Economy : public testing::Test {
protected:
    // Follows the order of the catalog rows, so each name is also an index into the catalog. Chest
    // has to stay last, because the round trip loops from Unlock to Chest; the extra "other" row
    // has no name here.
    enum { Unlock, Fighter, Card, Hat, Silk, Chest };

    Economy() {
        // The card row lists this move twice, so the lookup has to succeed and the repeat has to
        // survive the round trip.
        database.MoveDefinitions["Jab"] = std::make_shared<MoveInfo>();
        database.MoveDefinitions["Jab"]->moveName = "Jab";
    }

    GameDatabase database;
    // Version is plain text beside the rarity's JSON, so the import must cope with entries that
    // describe no item.
    const Backend::Texts titleData{{"Version", "1.0.0"}, {"Rare", R"({"ItemClass":"ItemRarity","ItemId":"rare",
        "Name":"Rare","Description":"Few","FontColor":{"R":1,"G":0.5,"B":0.25,"A":0.75}})"}};
    // The links point forward, from unlock to fighter, from fighter to hat and card, and from hat
    // to silk, so the import cannot count on a target having been read already. The chest's unlock
    // time is above 4294967295 and needs more than 32 bits. The last row has a class that matches
    // no template, and its data is not an object, yet the import must still succeed.
    std::vector<CatalogItem> catalog{
        Item("unlock", "CharacterUnlockTemplate", R"({"CharacterTemplateId":"fighter"})"),
        Item("fighter", "CharacterInformationTemplate",
             R"({"DefaultCostume":["hat"],"DefaultMoveSet":["card"],"IconPath":"i","PrefabPath":"p"})"),
        Item("card", "MoveCardTemplate", R"({"IconPath":"i","PrefabPath":"p","MoveType":1,"RarityId":"rare",
             "RequiredLevel":7,"ValidationInputCode":"236","Moves":[{"CombatStance":1,"Moves":["Jab","Jab"]}]})",
             true),
        Item("hat", "CostumeItemTemplate", R"({"IconPath":"i","PrefabPath":"p","CostumeSlot":2,"RarityId":"rare",
             "RequiredMaterials":[{"MaterialId":"silk","Amount":3}]})"),
        Item("silk", "MaterialTemplate", R"({"IconPath":"i","RarityId":"rare"})", true, 1),
        Item("chest", "ChestTemplate", R"({"IconPath":"i","PrefabPath":"p","UnlockTime":9000000000})", false, 1),
        Item("other", "Potion", "0")};
};

TEST_F(Economy, EveryTemplateKindRoundTrips) {
    // Put in before the import to show what it replaces: the old chest is gone afterwards, while
    // the currency stays.
    database.Currencies["gold"] = std::make_shared<CurrencyDBO>();
    database.ChestTemplates["old"] = std::make_shared<ChestTemplateDBO>();
    // Sends the catalog through its wire form first, so the import works on items that were
    // written and read back, as a server reply would be.
    const auto sent = wire::FromJson<Backend::CatalogResult>(wire::ToJson(Backend::CatalogResult{catalog}));
    ASSERT_FALSE(Import(database, titleData, sent.value().catalog));

    const std::optional<CatalogItem> written[] = {
        ToPlayFab(database.CharacterUnlockTemplates["unlock"]), ToPlayFab(database.CharacterTemplates["fighter"]),
        ToPlayFab(database.MoveCardTemplates["card"]),          ToPlayFab(database.CostumeItemTemplates["hat"]),
        ToPlayFab(database.MaterialTemplates["silk"]),          ToPlayFab(database.ChestTemplates["chest"])};
    for (int kind = Unlock; kind <= Chest; ++kind) {
        EXPECT_EQ(wire::ToJson(written[kind].value()), wire::ToJson(catalog[kind]));
    }
    // Compared as parsed values because the literal keeps its own line break and spacing, unlike
    // the item data, which Item has normalised.
    EXPECT_EQ(Json::parse(ToPlayFabTitleData(database.ItemRarities["rare"])), Json::parse(titleData.at("Rare")));
    EXPECT_FALSE(database.ChestTemplates.contains("old"));
    EXPECT_TRUE(database.Currencies.contains("gold"));
}

// The empty first costume set and the repeated hat must come back in place, since a set is known
// by its position and may hold an item twice.
TEST_F(Economy, ACharacterKeepsItsSetsInOrder) {
    ASSERT_FALSE(Import(database, titleData, catalog));
    ItemInstance mine{
        "fighter",
        "7",
        {{"Elo", "1200"}, {"CustomCostumes", R"([[],["hat","hat"]])"}, {"CustomMoveSets", R"([["card"]])"}},
        "CharacterInformation",
        "Mine"};
    // Captures mine by reference, so a later call sees the changed instance. Once remainingUses is
    // set, the same read is refused.
    const auto read = [&] {
        return ToCharacterInformation(&mine, database.CharacterTemplates, database.CostumeItemTemplates,
                                      database.MoveCardTemplates);
    };
    EXPECT_EQ(wire::ToJson(ToPlayFab(read()).value()), wire::ToJson(mine));
    mine.remainingUses = 1;
    EXPECT_THROW(read(), EconomyError);
}

TEST_F(Economy, MalformedDataIsReportedAndStopsTheImport) {
    // Text that does not parse, a value of the wrong type and a slot number of 9 count as bad
    // values; a missing key or an unknown rarity counts as not found. For example, "[]" is valid
    // JSON but has no IconPath, so it gives KeyNotFound.
    const struct {
        int item;
        const char* customData;
        Kind kind;
    } cases[] = {{Chest, "{", Kind::BadValue},
                 {Chest, "[]", Kind::KeyNotFound},
                 {Chest, R"({"IconPath":"i","PrefabPath":"p","UnlockTime":"soon"})", Kind::BadValue},
                 {Silk, R"({"IconPath":4,"RarityId":"rare"})", Kind::BadValue},
                 {Silk, R"({"IconPath":"i","RarityId":"mythic"})", Kind::KeyNotFound},
                 {Hat, R"({"IconPath":"i","PrefabPath":"p","CostumeSlot":9})", Kind::BadValue}};
    for (const auto& c : cases) {
        // A fresh copy for each case, so only one item is damaged at a time.
        std::vector<CatalogItem> damaged = catalog;
        damaged[c.item].customData = c.customData;
        EXPECT_EQ(Import(database, titleData, damaged).value().kind, c.kind) << c.customData;
        // The fighter's own row is intact here, so an empty table shows that a fault in another
        // item stops the import before characters are stored.
        EXPECT_TRUE(database.CharacterTemplates.empty());
    }
    catalog[Card].isTradable = false;
    EXPECT_STREQ(Import(database, titleData, catalog).value().what(),
                 "CatalogItem -> MoveCardTemplateDBO | ItemId = card");
    // No import in this test succeeds, so the stored hat shows that a failed import keeps the
    // records it had already made.
    EXPECT_EQ(database.CostumeItemTemplates.size(), 1u);
}

TEST(Sets, HaveLimits) {
    using enum CostumeSlot;
    const std::pair<std::vector<CostumeSlot>, bool> costumes[] = {
        {{BaseModel, HairStyle, Attachment, Attachment}, true},
        {{Attachment, Attachment, Attachment}, false},
        {{HairStyle, HairStyle}, false}};
    for (const auto& [kinds, isValid] : costumes) {
        // Starts with one null slot, which IsValid has to tolerate: the first row is valid in
        // spite of it. Two attachments are allowed but not three, and only one hair style.
        CostumeSet set{{nullptr}};
        for (const auto kind : kinds) set.Slots.emplace_back(new CostumeItemTemplateDBO)->CostumeSlot = kind;
        EXPECT_EQ(set.IsValid(), isValid);
    }
    // Six cards fit and seven do not. Two cards may not share an input code, and "a," yields a
    // second card with an empty code, which is refused too.
    const std::pair<const char*, bool> cards[] = {
        {"a,b,c,d,e,f", true}, {"a,b,c,d,e,f,g", false}, {"a,a", false}, {"a,", false}};
    for (const auto& [codes, isValid] : cards) {
        MoveSet set;
        for (const auto& code : Split(codes, ','))
            set.Slots.emplace_back(new MoveCardTemplateDBO)->ValidationInputCode = code;
        EXPECT_EQ(set.IsValid(), isValid) << codes;
    }
}

TEST(BackendScene, LogsInReadsTheCatalogAndGrantsOneCharacter) {
    using namespace PlayfabTest;
    // Declared before the game and therefore destroyed after it, so the server outlives the game
    // that uses it.
    const ServerProcess server;
    GameDriver game({.settings = {"debug.scene=BackendTest", server.Setting()}, .pace = 2});
    ASSERT_TRUE(game.WaitFor("Form"));
    LoginOrRegister& form = *Scenes::FindFirst<LoginOrRegister>();
    // Any text ends this wait, including text left from an earlier request, so it relies on the
    // form emptying its label when a new request goes out.
    const auto awaitLabel = [&] { return game.AwaitOthers([&] { return !form.errorLabel.empty(); }); };

    std::string playerId;
    // Registers the account without going through the form, because the logins below need one to
    // exist. The reply arrives later and fills playerId, hence the wait that follows.
    Backend::SendAs("", Backend::Registration{form.titleId, "tester", "t@example.org", "Tester", "long secret"},
                    [&](const Backend::LoginResult& result) { playerId = result.playerId; }, {});
    ASSERT_TRUE(game.AwaitOthers([&] { return !playerId.empty(); }));

    // No wait follows, because an empty user name is refused on the spot.
    form.Login();
    EXPECT_EQ(form.errorLabel, "Empty Username");
    form.username = "tester";
    form.password = "wrong secret";
    form.Login();
    ASSERT_TRUE(awaitLabel());
    EXPECT_TRUE(form.errorLabel.starts_with("InvalidUsernameOrPassword:\t")) << form.errorLabel;
    EXPECT_EQ(loginState, LoginState::Form);

    form.password = "long secret";
    form.Login();
    ASSERT_TRUE(game.AwaitOthers([&] { return !form.catalog.empty(); }));
    EXPECT_EQ(loginState, LoginState::LoggedIn);

    // The first call finds no character and grants one, the second lists it, and the third still
    // lists one, so the grant is not repeated.
    for (const std::size_t owned : {0, 1, 1}) {
        form.OnUserInfo({playerId});
        ASSERT_TRUE(awaitLabel());
        EXPECT_EQ(form.characters.size(), owned);
        EXPECT_TRUE(form.errorLabel.starts_with("\n\nP_ITEM_GLOVES\t\t")) << form.errorLabel;
        EXPECT_TRUE(form.errorLabel.ends_with("\tTemplate:\t{}\n\tInstance:\tOwner\t->\tTest Character\n\n"));
    }
}

}  // namespace
