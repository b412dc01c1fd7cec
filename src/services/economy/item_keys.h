/// The backend's item classes, and the keys of an item's custom data.
#pragma once

namespace PlayFabIntegration::API::PlayFabConverter {

// These texts are matched against entries the backend already holds, so a changed value no longer
// finds them, while renaming a constant has no effect outside the program. Each is a char array:
// compare through std::string, because == between two arrays compares their addresses.
inline constexpr char ItemClass_CharacterInformationDBO[] = "CharacterInformation";
inline constexpr char ItemClass_CharacterInformationTemplateDBO[] = "CharacterInformationTemplate";
inline constexpr char ItemClass_CharacterUnlockDBO[] = "CharacterUnlock";
inline constexpr char ItemClass_CharacterUnlockTemplateDBO[] = "CharacterUnlockTemplate";
inline constexpr char ItemClass_ChestDBO[] = "Chest";
inline constexpr char ItemClass_ChestTemplateDBO[] = "ChestTemplate";
// Costume items have a template class but no class for an owned item, which fits player_records.h,
// where no record of an owned costume exists.
inline constexpr char ItemClass_CostumeItemTemplateDBO[] = "CostumeItemTemplate";
// Rarities have a single class, without a template counterpart. The import takes them from the
// title data, not from the catalog.
inline constexpr char ItemClass_ItemRarityDBO[] = "ItemRarity";
inline constexpr char ItemClass_MaterialDBO[] = "Material";
inline constexpr char ItemClass_MaterialTemplateDBO[] = "MaterialTemplate";
inline constexpr char ItemClass_MoveCardDBO[] = "MoveCard";
inline constexpr char ItemClass_MoveCardTemplateDBO[] = "MoveCardTemplate";

inline constexpr char CustomData_Amount[] = "Amount";
inline constexpr char CustomData_CharacterTemplateId[] = "CharacterTemplateId";
// The channel keys are single capitals. JSON keys are case-sensitive, so "a" would be a different
// key from "A".
inline constexpr char CustomData_Color_Alpha[] = "A";
inline constexpr char CustomData_Color_Blue[] = "B";
inline constexpr char CustomData_Color_Green[] = "G";
inline constexpr char CustomData_Color_Red[] = "R";
inline constexpr char CustomData_CombatStance[] = "CombatStance";
inline constexpr char CustomData_CostumeSlot[] = "CostumeSlot";
inline constexpr char CustomData_Crafting_RequiredMaterials[] = "RequiredMaterials";
inline constexpr char CustomData_CustomCostumes[] = "CustomCostumes";
inline constexpr char CustomData_CustomMoveSets[] = "CustomMoveSets";
inline constexpr char CustomData_DefaultCostume[] = "DefaultCostume";
inline constexpr char CustomData_DefaultMoveSet[] = "DefaultMoveSet";
inline constexpr char CustomData_Description[] = "Description";
inline constexpr char CustomData_Elo[] = "Elo";
inline constexpr char CustomData_FontColor[] = "FontColor";
inline constexpr char CustomData_IconPath[] = "IconPath";
inline constexpr char CustomData_ItemClass[] = "ItemClass";
inline constexpr char CustomData_ItemId[] = "ItemId";
inline constexpr char CustomData_MaterialId[] = "MaterialId";
inline constexpr char CustomData_Moves[] = "Moves";
inline constexpr char CustomData_MoveType[] = "MoveType";
inline constexpr char CustomData_Name[] = "Name";
inline constexpr char CustomData_PrefabPath[] = "PrefabPath";
inline constexpr char CustomData_RarityId[] = "RarityId";
inline constexpr char CustomData_RequiredLevel[] = "RequiredLevel";
// The text is "Template", not "TemplateId" as the constant's name suggests, though the keys for
// character templates, materials and rarities do end in "Id". Search stored data for the text, not
// for the name.
inline constexpr char CustomData_TemplateId[] = "Template";
inline constexpr char CustomData_UnlockTime[] = "UnlockTime";
inline constexpr char CustomData_ValidationInputCode[] = "ValidationInputCode";

}  // namespace PlayFabIntegration::API::PlayFabConverter
