/// The key-mapping layer's records in the settings store.
///
/// A list is each entry followed by "*", and a record of several lists joins them with "#". Each write rebuilds its
/// record from the table, as it would be without a swap of the players' joysticks.
#pragma once

#include "input/mapping/binding_table.h"

namespace Keyvane::Records {

/// An input's own setting and the key that it is stored under.
struct InputSetting {
    const char* key;
    const char* label;
    float Input::*field;
};
inline constexpr InputSetting Sensitivity{"Keyvane_indAxSens", "sensitivity", &Input::sensitivity};
inline constexpr InputSetting Gravity{"Keyvane_indAxGrav", "gravity", &Input::gravity};
inline constexpr InputSetting Deadzone{"Keyvane_indAxDead", "deadzone", &Input::deadzone};

void WriteDefaults(const BindingTable& table);
void WriteBindings(const BindingTable& table);
void WriteAxes(const BindingTable& table);
void WriteInversion(const BindingTable& table);
void WriteSetting(const BindingTable& table, const InputSetting& setting);
void WriteDuplicates(const BindingTable& table);
void WriteCalibration(const BindingTable& table);

/// A record that is malformed or out of range is ignored as a whole.
void ReadAll(BindingTable& table);
void DeleteAll();

}  // namespace Keyvane::Records
