/*
 * Counts finished runs per character and costume slot, and unlocks a slot once its count reaches
 * the limit in ArcadeMaxNum. LoadData has to come first, as the other methods work on the entries
 * that it builds in memory. Changes go out as JSON to the player preferences and as a five-bit
 * number to a store statistic. InitCloudSkinData merges that number back, and it has to read a
 * statistic before SteamAchi accepts a new value for it.
 */
#include "services/progress/skin_user_data.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/config.h"
#include "fighters/character_info.h"
#include "foundation/player_prefs_mgr.h"
#include "online/friends/steam_manager.h"
#include "platform/base/lists.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "services/progress/steam_achi.h"

namespace {

using Json = nlohmann::ordered_json;

// The order is part of the stored data: these values index the saved arrays, ArcadeMaxNum and the
// statistic's bits. ChallengeSlot stays last because IsAllUnlockSkinByName checks the slots before
// it.
enum Slot { AnyRunSlot, HardSlot, VeryHardSlot, NoRetrySlot, ChallengeSlot };

/// Slots that an older record lacks stay at zero. True when none was missing.
template <class T>
bool ReadSlots(const Json& entry, const char* key, std::array<T, SkinSlotCount>& slots) {
    const auto stored = entry.value(key, std::vector<T>());
    std::copy_n(stored.begin(), std::min(stored.size(), slots.size()), slots.begin());
    return stored.size() >= slots.size();
}

SkinInfo Parse(const std::string& text) {
    SkinInfo record;
    if (text.empty()) return record;
    try {
        bool isComplete = true;
        for (const Json& entry : Json::parse(text).value("Datas", Json::array())) {
            SingleSkinInfo& info = record.Datas.emplace_back();
            info.Name = entry.value("Name", "");
            // With &= each call runs even after an earlier one found slots missing; && would skip
            // the remaining reads.
            isComplete &= ReadSlots(entry, "UnlockSkins", info.UnlockSkins);
            isComplete &= ReadSlots(entry, "ArcadeNum", info.ArcadeNum);
            isComplete &= ReadSlots(entry, "ShowSkinsUI", info.ShowSkinsUI);
        }
        if (!isComplete) Log::Info("SingleSkinInfo not enough");
        return record;
    } catch (const Json::exception& error) {
        Log::Warning("The stored skin record cannot be read: {}", error.what());
        return {};
    }
}

// Slot 0 gives 1 << 4 = 16 and slot 4 gives 1, so an entry with slots 0 and 2 unlocked reads as
// 20.
int BitOf(int slot) { return 1 << (SkinSlotCount - 1 - slot); }

int UnlockBits(const SingleSkinInfo& info) {
    int bits = 0;
    for (int slot = 0; slot < SkinSlotCount; ++slot) bits |= info.UnlockSkins[slot] ? BitOf(slot) : 0;
    return bits;
}

}  // namespace

SkinUserData& SkinUserData::Instance() {
    static SkinUserData m_instance;
    return m_instance;
}

void SkinUserData::LoadData() {
    UserDataInfo = Parse(PlayerPrefsMgr::GetString(SkinValueKey));
    if (!Kordo::config) return Log::Warning("The skin record cannot be completed before there is a roster.");
    for (const Ref<CharacterInfo>& character : Kordo::config->characters) {
        if (character && !Contains(character->characterName, "Boss")) AddNewGod(character->characterName);
    }
    PlayerPrefsMgr::Save();
}

void SkinUserData::Write() const {
    Json entries = Json::array();
    for (const SingleSkinInfo& info : UserDataInfo.Datas) {
        entries.push_back({{"Name", info.Name},
                           {"UnlockSkins", info.UnlockSkins},
                           {"ArcadeNum", info.ArcadeNum},
                           {"ShowSkinsUI", info.ShowSkinsUI}});
    }
    PlayerPrefsMgr::SetString(SkinValueKey, Json{{"Datas", entries}}.dump());
}

// The pointer leads into the vector, so it must not be kept across AddNewGod or LoadData, which
// can move or replace the entries.
SingleSkinInfo* SkinUserData::Find(std::string_view name) {
    for (SingleSkinInfo& info : UserDataInfo.Datas) {
        if (info.Name == name) return &info;
    }
    return nullptr;
}

void SkinUserData::AddNewGod(const std::string& name) {
    if (Find(name)) return;
    UserDataInfo.Datas.push_back({.Name = name});
    Write();
}

const SingleSkinInfo::Flags* SkinUserData::GetUnlockSkinDataByName(std::string_view name) {
    const SingleSkinInfo* info = Find(name);
    return info ? &info->UnlockSkins : nullptr;
}

bool SkinUserData::IsAllUnlockSkinByName(std::string_view name) {
    const SingleSkinInfo::Flags* unlocked = GetUnlockSkinDataByName(name);
    return unlocked && std::count(unlocked->begin(), unlocked->begin() + ChallengeSlot, false) == 0;
}

int SkinUserData::SetArcadeNumByName(AIDifficultyLevel level, std::string_view name) {
    SingleSkinInfo* info = Find(name);
    if (!info) return 0;
    const auto countsBefore = info->ArcadeNum;
    const bool isVeryHard = level == AIDifficultyLevel::VeryHard;

    // Harder runs also count for the easier slots: Hard feeds slots 0 and 1, VeryHard feeds 0 to
    // 2, and VeryHard without a retry feeds slot 3 as well.
    int unlocked = UnlockSkin(*info, AnyRunSlot);
    if (isVeryHard || level == AIDifficultyLevel::Hard) unlocked += UnlockSkin(*info, HardSlot);
    if (isVeryHard) unlocked += UnlockSkin(*info, VeryHardSlot);
    if (isVeryHard && !IsRety) unlocked += UnlockSkin(*info, NoRetrySlot);
    // A count may have risen without unlocking anything, as on a first Hard run after an easier
    // one, and that still has to be stored. Once the slots concerned are all unlocked, nothing
    // changes and the write is skipped.
    if (unlocked == 0 && info->ArcadeNum == countsBefore) return 0;

    Write();
    PlayerPrefsMgr::Save();
    UpdateSingleSkinDataToCloud(*info);
    return unlocked;
}

bool SkinUserData::UnlockSkin(SingleSkinInfo& single, int index) {
    if (!HasIndex(ArcadeMaxNum, index)) {
        Log::Warning("There is no costume slot {}.", index);
        return false;
    }
    if (single.UnlockSkins[index]) return false;
    // Capping before the addition keeps an oversized stored count from overflowing. Slot 2 counts
    // 1, 2, 3 and unlocks on the third run; a stored 9 becomes 3 + 1 = 4 and unlocks at once.
    single.ArcadeNum[index] = std::min(single.ArcadeNum[index], ArcadeMaxNum[index]) + 1;
    if (single.ArcadeNum[index] < ArcadeMaxNum[index]) return false;
    single.UnlockSkins[index] = single.ShowSkinsUI[index] = true;
    return true;
}

void SkinUserData::UnlockChallengeSkin(std::string_view name) {
    if (SingleSkinInfo* info = Find(name)) UnlockSkin(*info, ChallengeSlot);
}

std::vector<std::string> SkinUserData::GetUIInfo() {
    if (UserDataInfo.Datas.empty()) return {};
    for (SingleSkinInfo& info : UserDataInfo.Datas) info.ShowSkinsUI = {};
    Write();
    PlayerPrefsMgr::Save();
    return {};
}

std::string SkinUserData::GetStatisticsNameForInfo(std::string_view) {
    Log::Info("Is some string wrong");
    return {};
}

void SkinUserData::InitCloudSkinData() {
    for (SingleSkinInfo& info : UserDataInfo.Datas) {
        CheckSkinUnlockData(info, SteamAchi::Instance().GetStats(GetStatisticsNameForInfo(info.Name)));
    }
}

// Takes the union, so neither side loses a slot. With 17 here and 20 in the store, the number sent
// back is 21, and the entry gains slot 2 if MaxSkinData permits it. That mask limits the entry,
// not the number sent.
void SkinUserData::CheckSkinUnlockData(SingleSkinInfo& info, int value) const {
    const int local = UnlockBits(info);
    // Without the store a statistic reads as -1, whose bits would unlock everything.
    if (value < 0 || value == local) return;
    SetCloudSkinData(info, value | local);
    SteamAchi::Instance().SaveStats(GetStatisticsNameForInfo(info.Name), value | local);
}

void SkinUserData::SetCloudSkinData(SingleSkinInfo& data, int value) const {
    for (int slot = 0; slot < SkinSlotCount; ++slot) {
        // A MaxSkinData shorter than five characters bars the slots past its end. A bit of 0
        // leaves its slot as it is, so this can unlock a slot but not lock one.
        const bool isAllowed = HasIndex(MaxSkinData, slot) && MaxSkinData[slot] == '1';
        if (isAllowed && (value & BitOf(slot))) data.UnlockSkins[slot] = true;
    }
}

void SkinUserData::UpdateSkinDataToCloud() const {
    for (const SingleSkinInfo& info : UserDataInfo.Datas) UpdateSingleSkinDataToCloud(info);
}

void SkinUserData::UpdateSingleSkinDataToCloud(const SingleSkinInfo& info) {
    if (!SteamManager::Initialized()) return;
    SteamAchi::Instance().SaveStats(GetStatisticsNameForInfo(info.Name), UnlockBits(info));
}
