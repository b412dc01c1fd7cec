/// Which characters' biographies the player has read.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct SingleBiographyInfo {
    std::string Name;
    bool Isreaded = false;
};

struct BiographyInfo {
    std::vector<SingleBiographyInfo> Datas;
};

class BiographyUserData {
public:
    static constexpr char BiographyValueKey[] = "BiographyValueKey_0_0_1";

    static BiographyUserData& Instance();
    /// Loads the record. In place of an absent or unreadable one it writes a new one, with nothing read.
    BiographyUserData();

    BiographyInfo UserDataInfo;

    /// True for a name without an entry.
    bool CheckIsRead(std::string_view name) const;
    void SetReadByName(std::string_view name);

private:
    void Write() const;
};
