/// Each character's story completions and the costume slots that they unlock, mirrored to a store statistic.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/ai_options.h"

inline constexpr int SkinSlotCount = 5;

struct SingleSkinInfo {
    using Flags = std::array<bool, SkinSlotCount>;

    std::string Name;
    Flags UnlockSkins{};
    /// Completions counted towards each slot.
    std::array<int, SkinSlotCount> ArcadeNum{};
    /// Newly unlocked and not yet announced.
    Flags ShowSkinsUI{};
};

struct SkinInfo {
    std::vector<SingleSkinInfo> Datas;
};

class SkinUserData {
public:
    static constexpr char SkinValueKey[] = "SkinValueKey_0_0_3";
    /// The completions that each slot needs.
    static constexpr std::array<int, SkinSlotCount> ArcadeMaxNum{1, 2, 3, 1, 1};

    /// It holds no record until LoadData.
    static SkinUserData& Instance();

    SkinInfo UserDataInfo;
    /// Whether the run used a retry.
    bool IsRety = false;
    /// The slots that the store may unlock, slot 0 first.
    std::string MaxSkinData = "11111";

    /// Reads the record and completes it with the roster. An unreadable one counts as empty.
    void LoadData();
    void AddNewGod(const std::string& name);

    /// Null for a name without an entry.
    const SingleSkinInfo::Flags* GetUnlockSkinDataByName(std::string_view name);
    /// The challenge's slot does not count.
    bool IsAllUnlockSkinByName(std::string_view name);

    /// Counts a finished run, and gives the number of slots that it unlocked.
    int SetArcadeNumByName(AIDifficultyLevel level, std::string_view name);
    /// Counts one completion. True when that unlocked the slot.
    static bool UnlockSkin(SingleSkinInfo& single, int index);
    /// Does not write the record.
    void UnlockChallengeSkin(std::string_view name);
    /// Marks everything as announced. There are no texts for the announcements yet.
    std::vector<std::string> GetUIInfo();

    /// No statistics are assigned yet: always empty.
    static std::string GetStatisticsNameForInfo(std::string_view name);
    void InitCloudSkinData();
    /// Merges the store's bits (slot 0 is the highest of five) with the entry's, in both places.
    void CheckSkinUnlockData(SingleSkinInfo& info, int value) const;
    void SetCloudSkinData(SingleSkinInfo& data, int value) const;
    void UpdateSkinDataToCloud() const;
    static void UpdateSingleSkinDataToCloud(const SingleSkinInfo& info);

private:
    SingleSkinInfo* Find(std::string_view name);
    void Write() const;
};
