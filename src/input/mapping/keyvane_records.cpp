/*
 * Turns the binding table into text records in the player preferences and back again. Each writer
 * gathers one field of the inputs or axes into a list and hands it to the store, after undoing any
 * joystick swap on a copy where bindings or defaults are concerned. ReadAll runs the readers in a
 * fixed order, because bindings find their input by name while axes and settings refer to inputs
 * by position. Most readers check a record's shape or values before they touch the table, so a bad
 * record leaves what this launch has defined.
 */
#include "input/mapping/keyvane_records.h"

#include <algorithm>
#include <cmath>

#include "foundation/player_prefs_mgr.h"
#include "input/tables/switch_input.h"
#include "platform/base/lists.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"

namespace Keyvane::Records {
namespace {

using List = std::vector<std::string>;

// Its presence tells ReadAll that there is anything to read, and its value must equal the number
// of names in the defaults record.
constexpr char CountKey[] = "Keyvane_count";
constexpr char DefaultsKey[] = "Keyvane_defaults";
constexpr char NamesKey[] = "Keyvane_descr";
constexpr char AxesKey[] = "Keyvane_axis";
constexpr char InversionKey[] = "Keyvane_axInv";
constexpr char DuplicatesKey[] = "Keyvane_dubl";
constexpr char RestingTypesKey[] = "Keyvane_saveCals";
constexpr char RestingValuesKey[] = "Keyvane_calsVals";

/// For the primary and the secondary binding.
constexpr struct {
    // ReadBindings collects the records in this order and takes the entries out again in the same
    // order, so the two must change together.
    const char *key, *axis, *modifier;
} BindingKeys[] = {{"Keyvane_inp", "Keyvane_inpStr", "Keyvane_modifierStr"},
                   {"Keyvane_alt_inp", "Keyvane_alt_inpStr", "Keyvane_alt_modifierStr"}};

const char* BoolText(bool value) { return value ? "True" : "False"; }

template <class Items, class Entry>
std::string ListOf(const Items& items, Entry entry) {
    std::string list;
    for (const auto& item : items) list += fmt::format("{}*", entry(item));
    return list;
}

List Entries(std::string_view list, char separator = '*') {
    List entries = Split(list, separator);
    // The list ends with a separator, so "a*b*" splits into "a", "b" and an empty part, which is
    // dropped here. A list without the final separator would lose its last real entry, and Split
    // has to return at least one part.
    entries.pop_back();
    return entries;
}

// With usePlayerPrefs off, writes are dropped without a message, while reads still go to the
// store.
void Store(const char* key, const std::string& text) {
    if (usePlayerPrefs) PlayerPrefsMgr::SetString(key, text);
}

std::string Stored(const char* key) { return PlayerPrefsMgr::GetString(key, ""); }

void ReportMalformed(const char* key) { Log::Warning("The stored record {} is malformed; using the defaults", key); }

// Works on a copy, so the swap that is in force stays in the table while the record gets the
// unswapped layout. Each flag undoes only its own swap.
std::vector<Input> Unexchanged(const BindingTable& table) {
    std::vector<Input> inputs = table.inputs;
    if (table.bindingsExchanged) SwapJoystickBindings(inputs);
    if (table.defaultsExchanged) SwapJoystickDefaults(inputs);
    return inputs;
}

/// The record's first `count` parts as lists of one length; none otherwise.
std::optional<std::vector<List>> ParallelLists(const List& parts, int count) {
    // Extra parts are accepted, which lets the axes record carry its count after the three lists.
    if (Count(parts) < count) return std::nullopt;
    std::vector<List> lists;
    for (int i = 0; i < count; ++i) {
        lists.push_back(Entries(parts[i]));
        // Equal lengths let the callers use one index for all the lists without checking it again.
        if (lists[i].size() != lists[0].size()) return std::nullopt;
    }
    return lists;
}

/// Adds the inputs that only earlier launches defined, wherever they stood among the others. A name that this launch
/// has defined keeps its definition and its position.
void ReadDefaults(BindingTable& table) {
    enum { Names, Primaries, Secondaries, PrimaryModifiers, SecondaryModifiers, ListCount };
    const auto lists = ParallelLists(Split(Stored(DefaultsKey), '#'), ListCount);
    const int count = PlayerPrefsMgr::GetInt(CountKey, 0);
    // The stored count guards against a cut or mixed record. Once it matches the names, the index
    // below is valid in each of the five lists.
    if (!lists || Count((*lists)[Names]) != count || count > MAX_INPUTS) return ReportMalformed(DefaultsKey);
    for (int i = 0; i < count; ++i) {
        const auto entry = [&](int list) { return (*lists)[list][i]; };
        SetKey(entry(Names), entry(Primaries), entry(Secondaries), entry(PrimaryModifiers), entry(SecondaryModifiers));
    }
    // Writes the merged set back, so the record also gains the inputs that only this launch has
    // defined.
    WriteDefaults(table);
}

void ReadBindings(BindingTable& table) {
    if (!PlayerPrefsMgr::HasKey(BindingKeys[Input::Primary].key)) return;
    List records{Stored(NamesKey)};
    for (const auto& keys : BindingKeys) {
        records.insert(records.end(), {Stored(keys.key), Stored(keys.axis), Stored(keys.modifier)});
    }
    // Seven lists have to agree in length: the names, and a key, an axis and a modifier list for
    // each of the two bindings.
    const auto lists = ParallelLists(records, Count(records));
    if (!lists) return ReportMalformed(NamesKey);

    const List& names = lists->front();
    for (int entry = 0; entry < Count(names); ++entry) {
        // Matching by name lets a binding find its input even if the inputs now stand in another
        // order. A name that no longer exists is skipped.
        const int position = table.FindInput(names[entry]);
        if (position < 0) continue;
        auto list = lists->begin();
        // Starts on the names and steps forward before each read, so the six calls below take
        // lists 1 to 6. Each call needs its own statement to keep that order.
        const auto next = [&] { return (*++list)[entry]; };
        for (Binding& binding : table.inputs[position].bindings) {
            binding.key = KeyFromText(next());
            binding.axis = next();
            binding.modifier = KeyFromText(next());
            // SameControl compares keys only where both axis texts are empty, so text that is no
            // axis would hide the key from its check for duplicates.
            if (!AxisDirection::Parse(binding.axis)) binding.axis.clear();
        }
    }
}

void ReadAxes(BindingTable& table) {
    if (!PlayerPrefsMgr::HasKey(AxesKey)) return;
    enum { Names, Negatives, Positives, ListCount };
    const List parts = Split(Stored(AxesKey), '#');
    const auto lists = ParallelLists(parts, ListCount);
    // The count is the fourth part. If it is missing or is no number it becomes -1, which can
    // match no list and so rejects the record.
    const int count = Count(parts) > ListCount ? ParseInt(parts[ListCount]).value_or(-1) : -1;
    if (!lists || count != Count((*lists)[Names]) || count > MAX_INPUTS) return ReportMalformed(AxesKey);

    std::vector<Axis> axes = table.axes;
    // Stored axes replace the first ones by position, and further axes of this launch stay. Two
    // stored and three defined axes give three, the last one unchanged.
    axes.resize(std::max(count, Count(axes)));
    for (int i = 0; i < count; ++i) {
        const auto negative = ParseInt((*lists)[Negatives][i]), positive = ParseInt((*lists)[Positives][i]);
        // UpdateAxis indexes the inputs without a check, so both positions have to exist. Only the
        // positive one may be -1, for an axis made of one input.
        const bool sound = negative && positive && HasIndex(table.inputs, *negative) &&
                           (*positive == -1 || HasIndex(table.inputs, *positive));
        if (!sound) return ReportMalformed(AxesKey);
        // Replaces the whole axis, so the inversion record has to be applied after this.
        axes[i] = {(*lists)[Names][i], *negative, *positive};
    }
    table.axes = std::move(axes);
    WriteAxes(table);
}

void ReadInversion(BindingTable& table) {
    const List entries = Entries(Stored(InversionKey));
    // Entries match axes by position. The shorter of the two lengths is used, so surplus entries
    // are ignored and axes without an entry keep their state.
    for (int i = 0; i < std::min(Count(entries), Count(table.axes)); ++i) table.axes[i].inverted = entries[i] == "True";
}

void ReadSetting(BindingTable& table, const InputSetting& setting) {
    std::vector<float> values;
    for (const std::string& entry : Entries(Stored(setting.key))) {
        const std::optional<float> value = ParseFloat(entry);
        // Refuses text that is no number, NaN, infinity and negative values, except the one that
        // stands for the global setting.
        if (!value || !std::isfinite(*value) || (*value < 0 && *value != UseGlobal))
            return ReportMalformed(setting.key);
        values.push_back(*value);
    }
    // Assigned only after all entries have passed, so a bad one late in the list cannot leave the
    // inputs half updated.
    for (int i = 0; i < std::min(Count(values), Count(table.inputs)); ++i) table.inputs[i].*setting.field = values[i];
}

void ReadRestingTypes(BindingTable& table) {
    const List entries = Entries(Stored(RestingTypesKey));
    // A copy takes the entries, so the table changes only if each one is -1, 0 or 1 and has a
    // place in it. A shorter record leaves the remaining types as they are.
    auto types = table._axisType;
    for (int i = 0; i < Count(entries); ++i) {
        const std::optional<int> type = ParseInt(entries[i]);
        if (!type || *type < -1 || *type > 1 || !HasIndex(types, i)) return ReportMalformed(RestingTypesKey);
        types[i] = *type;
    }
    table._axisType = types;
}

void ReadRestingValues(BindingTable& table) {
    std::map<std::string, float> values;
    // Here "#" ends an entry and "*" divides its name from its value: "a*0.5#b*-1#" gives 0.5 for
    // a and -1 for b. If a name occurs twice, the later value wins.
    for (const std::string& entry : Entries(Stored(RestingValuesKey), '#')) {
        const List pair = Split(entry, '*');
        const std::optional<float> value = pair.size() == 2 ? ParseFloat(pair[1]) : std::nullopt;
        if (!value) return ReportMalformed(RestingValuesKey);
        values[pair[0]] = *value;
    }
    table.restingValues = std::move(values);
}

}  // namespace

void WriteDefaults(const BindingTable& table) {
    // The count below is written directly and not through Store, so usePlayerPrefs has to be
    // tested here as well.
    if (!usePlayerPrefs) return;
    const std::vector<Input> inputs = Unexchanged(table);
    List lists{ListOf(inputs, [](const Input& input) { return input.name; })};
    // The nesting gives the order that ReadDefaults expects: both texts first, then both
    // modifiers, each with the primary before the secondary.
    for (auto field : {&DefaultBinding::text, &DefaultBinding::modifier}) {
        for (int i : {Input::Primary, Input::Secondary}) {
            lists.push_back(ListOf(inputs, [&](const Input& input) { return input.defaults[i].*field; }));
        }
    }
    PlayerPrefsMgr::SetInt(CountKey, Count(inputs));
    Store(DefaultsKey, Join(lists, "#"));
}

void WriteBindings(const BindingTable& table) {
    // On the Switch the binding records are left as they are.
    if (SwitchInput::IsSwitch()) return;
    const std::vector<Input> inputs = Unexchanged(table);
    Store(NamesKey, ListOf(inputs, [](const Input& input) { return input.name; }));
    for (int i : {Input::Primary, Input::Secondary}) {
        const auto& keys = BindingKeys[i];
        Store(keys.key, ListOf(inputs, [i](const Input& input) { return KeyName(input.bindings[i].key); }));
        Store(keys.axis, ListOf(inputs, [i](const Input& input) { return input.bindings[i].axis; }));
        Store(keys.modifier, ListOf(inputs, [i](const Input& input) { return KeyName(input.bindings[i].modifier); }));
    }
}

// The count goes last as a bare number. One axis "Move" with the inputs 0 and 1 is stored as
// "Move*#0*#1*#1".
void WriteAxes(const BindingTable& table) {
    const List parts{ListOf(table.axes, [](const Axis& axis) { return axis.name; }),
                     ListOf(table.axes, [](const Axis& axis) { return axis.negative; }),
                     ListOf(table.axes, [](const Axis& axis) { return axis.positive; }),
                     std::to_string(table.axes.size())};
    Store(AxesKey, Join(parts, "#"));
}

void WriteInversion(const BindingTable& table) {
    Store(InversionKey, ListOf(table.axes, [](const Axis& axis) { return BoolText(axis.inverted); }));
}

void WriteSetting(const BindingTable& table, const InputSetting& setting) {
    Store(setting.key, ListOf(table.inputs, [&](const Input& input) { return input.*setting.field; }));
}

void WriteDuplicates(const BindingTable& table) { Store(DuplicatesKey, BoolText(table.allowDuplicates)); }

void WriteCalibration(const BindingTable& table) {
    std::string values;
    for (const auto& [name, value] : table.restingValues) values += fmt::format("{}*{}#", name, value);
    Store(RestingValuesKey, values);
    Store(RestingTypesKey, ListOf(table._axisType, [](int type) { return type; }));
}

void ReadAll(BindingTable& table) {
    // Set before the early return, so that a launch without any records also counts as loaded and
    // OwnFlag starts to answer.
    table._cKeysLoaded = true;
    if (!PlayerPrefsMgr::HasKey(CountKey)) return;
    if (PlayerPrefsMgr::HasKey(DuplicatesKey)) table.allowDuplicates = Stored(DuplicatesKey) == "True";
    // The defaults come first because they can add inputs, which the bindings look up by name and
    // the axes by position. Inversion has to wait for the axes in turn.
    ReadDefaults(table);
    ReadBindings(table);
    ReadAxes(table);
    ReadInversion(table);
    for (const InputSetting& setting : {Sensitivity, Gravity, Deadzone}) ReadSetting(table, setting);
    ReadRestingTypes(table);
    ReadRestingValues(table);
}

// Removes the stored records whatever usePlayerPrefs says, and leaves the table as it is. A new
// record key has to be added to this list, or its record would survive.
void DeleteAll() {
    const auto& [primary, secondary] = BindingKeys;
    for (const char* key : {InversionKey, AxesKey, Sensitivity.key, Gravity.key, Deadzone.key, CountKey, DefaultsKey,
                            NamesKey, primary.key, secondary.key, primary.axis, secondary.axis, DuplicatesKey,
                            RestingTypesKey, RestingValuesKey, primary.modifier, secondary.modifier}) {
        PlayerPrefsMgr::DeleteKey(key);
    }
}

}  // namespace Keyvane::Records
