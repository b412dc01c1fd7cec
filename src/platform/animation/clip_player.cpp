/*
 * Keeps named clips and one playing state, and turns the two into a pose through the rig. Play and
 * BlendFrom change `state` alone; the object moves when Sample reads it. Advance adds the scaled
 * time, samples, then fires the events that the step passed. Entries are addressed by index, so
 * removal blanks a slot instead of erasing it, and a blank slot counts as no entry.
 */
#include "platform/animation/clip_player.h"

#include "platform/base/lists.h"
#include "platform/scene/scene_object.h"

void ClipPlayer::OnCreate() {
    if (clip) AddClip(clip, clip->name);
    // A listed clip with the default clip's name takes over its entry, since AddClip replaces by
    // name.
    for (const Ref<AnimationClip>& listed : clips) {
        if (listed) AddClip(listed, listed->name);
    }
}

void ClipPlayer::OnEnable() {
    Animated::OnEnable();
    if (playAutomatically && clip) Play(clip->name);
}

int ClipPlayer::AddClip(Ref<AnimationClip> added, std::string name, float speed, WrapMode mode) {
    int index = Find(name);
    if (index == None) {
        index = Count(entries);
        entries.emplace_back();
    }
    entries[index] = {std::move(name), std::move(added), speed, mode};
    return index;
}

void ClipPlayer::RemoveClip(std::string_view name) {
    // Comes first, because Find passes over the entry once its clip is null.
    Stop(name);
    if (const int index = Find(name); index != None) entries[index] = {};
}

int ClipPlayer::Find(std::string_view name) const {
    for (int i = 0; i < Count(entries); ++i) {
        if (entries[i].clip && entries[i].name == name) return i;
    }
    return None;
}

const ClipPlayer::Entry* ClipPlayer::EntryAt(int index) const {
    return HasIndex(entries, index) && entries[index].clip ? &entries[index] : nullptr;
}

WrapMode ClipPlayer::ModeOf(const Entry& entry) const {
    if (entry.wrapMode != WrapMode::Default) return entry.wrapMode;
    return entry.clip->wrapMode != WrapMode::Default ? entry.clip->wrapMode : wrapMode;
}

bool ClipPlayer::Play(int entry, float time) {
    if (!EntryAt(entry)) return false;
    // Replaces the whole state and so drops a running blend: call BlendFrom after Play, not
    // before.
    state = {.current = entry, .time = time};
    return true;
}

void ClipPlayer::BlendFrom(int entry, float time, float currentWeight) {
    state.previous = entry;
    state.previousTime = time;
    state.weight = Math::Clamp01(currentWeight);
}

void ClipPlayer::Stop(std::string_view name) {
    const int index = Find(name);
    if (index == None) return;
    // Both tests can hold, when a clip blends from itself at another time.
    if (state.previous == index) EndBlend();
    if (state.current == index) Stop();
}

bool ClipPlayer::IsPlaying(std::string_view name) const {
    const Entry* current = EntryAt(state.current);
    return current && current->name == name;
}

float ClipPlayer::NormalizedTime() const {
    const Entry* current = EntryAt(state.current);
    return current && current->clip->length > 0 ? state.time / current->clip->length : 0;
}

void ClipPlayer::SetAllSpeeds(float speed) {
    for (Entry& entry : entries) entry.speed = speed;
}

void ClipPlayer::Sample() {
    const auto apply = [this](const Entry& entry, float time, float weight) {
        rig.Apply(Object(), *entry.clip, {.time = WrapTime(time, entry.clip->length, ModeOf(entry)), .weight = weight});
    };
    const Entry* current = EntryAt(state.current);
    if (!current) return;
    const Entry* previous = EntryAt(state.previous);
    // The previous clip is written in full and the current one mixed over it: a weight of 0.25
    // ends a quarter of the way from previous to current.
    if (previous) apply(*previous, state.previousTime, 1);
    apply(*current, state.time, previous ? state.weight : 1);
}

void ClipPlayer::Advance(float seconds) {
    const Entry* current = EntryAt(state.current);
    if (!current) return;
    const float from = state.time;
    state.time += seconds * current->speed;
    Sample();
    FireClipEvents(Object(), *current->clip, ModeOf(*current), from, state.time);
}
