/*
 * Ties one written track to a live property and mixes the track's value into it. The constructor
 * settles the kind of property once, with a raw pointer for component fields. Apply then reads the
 * property through Get, changes the channels that have keys and writes it back through Set, with a
 * Vector4 as the common form for every kind.
 */
#include "platform/animation/property_target.h"

#include <cstring>

#include "platform/base/log.h"
#include "platform/content/type_table.h"

// Keeps a pointer to `track`, which must outlive the target; a Rig binding ensures this by sharing
// ownership of the list.
PropertyTarget::PropertyTarget(SceneObject& root, const PropertyTrack& track) : track(&track) {
    object = track.path == "." ? &root : root.FindChild(track.path);
    if (object && !track.component.empty()) {
        kind = BindField(*object);
    } else if (object) {
        kind = track.property == "position"   ? Kind::Position
               : track.property == "rotation" ? Kind::Rotation
               : track.property == "scale"    ? Kind::Scale
                                              : Kind::Active;
    }
    if (kind == Kind::None) {
        Log::WarningOnce("A clip on {} cannot animate {} of \"{}\"", root.name, track.property, track.path);
    }
}

PropertyTarget::Kind PropertyTarget::BindField(SceneObject& owner) {
    const TypeTable& types = TypeTable::Instance();
    // The search runs on after a match, so the last of several components of that type is driven.
    for (const auto& candidate : owner.Components()) {
        const TypeTable::ComponentType* type = types.FindComponent(*candidate);
        if (type && type->name == track->component) component = candidate.get();
    }
    if (!component) return Kind::None;

    // The argument merely selects T. Each try overwrites `field` and `floatCount`, and the chain
    // below stops at the first type that fits, so both describe that match.
    const auto find = [&]<class T>(T) {
        field = types.FindField<T>(*component, track->property);
        floatCount = sizeof(T) / sizeof(float);  // NOLINT(bugprone-sizeof-expression): T is made of floats
        return field != nullptr;
    };
    if (find(0.0f) || find(Vector2()) || find(Vector3()) || find(Vector4()) || find(Color())) return Kind::Floats;
    return find(0) ? Kind::Int : find(false) ? Kind::Bool : Kind::None;
}

void PropertyTarget::Apply(float time, float weight) const {
    // `field` points into the component and must not be touched once that handle is empty.
    if (kind == Kind::None || !object || (field && !component)) return;
    Vector4 value = Get();
    for (int i = 0; i < 4; ++i) {
        // A channel without keys keeps the value just read, so a track can drive y alone.
        if (track->channels[i].keys.empty()) continue;
        const float wanted = track->channels[i].Evaluate(time);
        // Restates the current angle next to the wanted one to turn the short way: from 350
        // towards 10 it starts at -10, and half weight gives 0, not 180.
        const float from = kind == Kind::Rotation ? wanted + Math::DeltaAngle(wanted, value[i]) : value[i];
        value[i] = weight >= 1 ? wanted : Math::Lerp(from, wanted, weight);
    }
    Set(value);
}

Vector4 PropertyTarget::Get() const {
    Vector4 value(0);
    switch (kind) {
        case Kind::Position: return {object->LocalPosition(), 0};
        case Kind::Rotation: return {Math::EulerAngles(object->LocalRotation()), 0};
        case Kind::Scale: return {object->LocalScale(), 0};
        case Kind::Active: return Vector4(object->IsActiveSelf());
        case Kind::Int: return Vector4(static_cast<float>(*static_cast<int*>(field)));
        case Kind::Bool: return Vector4(*static_cast<bool*>(field));
        case Kind::Floats: std::memcpy(&value.x, field, floatCount * sizeof(float)); break;
        case Kind::None: break;
    }
    return value;
}

void PropertyTarget::Set(Vector4 value) const {
    // Flags blend as numbers and switch at half: a clear flag mixed with 1 at weight 0.4 stays
    // clear.
    const bool isOn = value.x >= 0.5f;
    switch (kind) {
        case Kind::Position: return object->SetLocalPosition(Vector3(value));
        case Kind::Rotation: return object->SetLocalRotation(Math::Euler(Vector3(value)));
        case Kind::Scale: return object->SetLocalScale(Vector3(value));
        case Kind::Active: return object->SetActive(isOn);
        case Kind::Int: *static_cast<int*>(field) = Math::RoundToInt(value.x); break;
        case Kind::Bool: *static_cast<bool*>(field) = isOn; break;
        case Kind::Floats: std::memcpy(field, &value.x, floatCount * sizeof(float)); break;
        case Kind::None: break;
    }
}
