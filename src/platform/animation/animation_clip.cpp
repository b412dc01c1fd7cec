/*
 * Turns the written form of a clip into curves and back, and works out how long the clip lasts.
 * Reading goes from the map of tracks to one track per key, whose name is split into path,
 * component, property and channel, and then to its keys, which are spread over up to four curves.
 * Errors go to the Reader. OnLoaded needs the tracks, events and model in place, since it measures
 * them.
 */
#include "platform/animation/animation_clip.h"

#include <algorithm>

#include "platform/base/strings.h"
#include "platform/content/reflection.h"

namespace {

constexpr int AllChannels = -1;

/// Takes a trailing ".x" or ".a" off the pieces of a property.
int TakeChannel(std::vector<std::string>& pieces) {
    // At least one piece must remain as the property, so a lone "x" is taken as a name and not as
    // a channel.
    if (pieces.size() < 2 || pieces.back().size() != 1) return AllChannels;
    const std::size_t letter = std::string_view("xyzwrgba").find(pieces.back()[0]);
    if (letter == std::string_view::npos) return AllChannels;
    pieces.pop_back();
    // Both spellings share the numbering: "y" is found at 1 and "g" at 5, and both give channel 1.
    return static_cast<int>(letter % 4);
}

/// A number or bool fills every channel; a list or a colour gives its own.
std::vector<float> ReadValue(const Node& node, Reader& reader) {
    std::vector<float> value;
    if (node.text == "true" || node.text == "false") {
        value = {node.text == "true" ? 1.0f : 0.0f};
    } else if (node.text.starts_with('#')) {
        Color color;
        Read(color, node, reader);
        value = {color.r, color.g, color.b, color.a};
    } else {
        Read(value, node, reader);
    }
    // One number fills all four, so a scale of 1 sets every axis and a single channel finds its
    // value at its own index.
    if (value.size() == 1) value.assign(4, value[0]);
    // Values past the fourth are dropped. Three stay three, which leaves the fourth channel
    // without keys and so untouched.
    value.resize(std::min<std::size_t>(value.size(), 4));
    return value;
}

void ReadKeys(PropertyTrack& track, int channel, const Node& keys, Reader& reader) {
    if (!keys.IsList()) return reader.Fail(keys, "expected a list of keys");
    float lastTime = 0;
    for (const Node& item : keys.items) {
        if (!item.IsList() || item.items.size() < 2 || item.items.size() > 3) {
            return reader.Fail(item, "expected [seconds, value] or [seconds, value, ease]");
        }
        AnimationCurve::Key key;
        Read(key.time, item.items[0], reader);
        // Equal times pass, so two keys at the same second can be written; going back is refused.
        if (key.time < lastTime) return reader.Fail(item, "keys must be in order of time");
        lastTime = key.time;
        // There is nothing between false and true, so such keys step unless the third item names
        // an ease.
        if (item.items[1].text == "true" || item.items[1].text == "false") key.ease = Ease::Step;
        if (item.items.size() == 3) Read(key.ease, item.items[2], reader);
        const std::vector<float> value = ReadValue(item.items[1], reader);
        for (std::size_t i = 0; i < value.size(); ++i) {
            key.value = value[i];
            if (channel == AllChannels || channel == static_cast<int>(i)) track.channels[i].keys.push_back(key);
        }
    }
}

PropertyTrack ReadTrack(const Node& node, Reader& reader) {
    PropertyTrack track;
    // The last blank divides path from property, so object names may contain blanks. Without one,
    // `blank + 1` wraps from npos to 0 and the whole key is the property.
    const std::size_t blank = node.key.rfind(' ');
    track.path = blank == std::string::npos ? "." : node.key.substr(0, blank);
    // "Image.color.a" gives three pieces: the channel 3 is taken off, "color" is the property and
    // "Image" the component.
    std::vector<std::string> pieces = Split(node.key.substr(blank + 1), '.');
    const int channel = TakeChannel(pieces);
    track.property = pieces.back();
    if (pieces.size() == 2) track.component = pieces.front();

    const std::string& name = track.property;
    const bool ofObject = name == "position" || name == "rotation" || name == "scale" || name == "active";
    if (pieces.size() > 2 || (track.component.empty() && !ofObject)) {
        reader.Fail(node, "a track sets position, rotation, scale, active or Component.field");
    }
    ReadKeys(track, channel, node, reader);
    return track;
}

}  // namespace

float WrapTime(float time, float length, WrapMode wrapMode) {
    // Written as a negation so that a length that is not a number also gives 0. An infinite time
    // passes the two cases below and is clamped to an end.
    if (!(length > 0) || std::isnan(time)) return 0;
    if (wrapMode == WrapMode::Loop && std::isfinite(time)) return Math::Repeat(time, length);
    if (wrapMode == WrapMode::PingPong && std::isfinite(time)) return Math::PingPong(time, length);
    return Math::Clamp(time, 0.0f, length);
}

void PropertyTracks::ReadFrom(const Node& node, Reader& reader) {
    // Copies of the clip may hold the old list, so it is let go and a new one is built aside
    // instead of being changed in place.
    list = nullptr;
    if (node.IsNull()) return;
    if (!node.IsMap()) return reader.Fail(node, "expected a map of tracks");
    auto read = std::make_shared<std::vector<PropertyTrack>>();
    for (const Node& member : node.items) read->push_back(ReadTrack(member, reader));
    list = std::move(read);
}

Node PropertyTracks::ToNode() const {
    Node map = Node::Map();
    if (!list) return map;
    for (const PropertyTrack& track : *list) {
        const std::string owner = track.path + " " + (track.component.empty() ? "" : track.component + ".");
        for (std::size_t i = 0; i < track.channels.size(); ++i) {
            if (track.channels[i].keys.empty()) continue;
            // Channels are written one by one, colours too as x to w; TakeChannel reads these back
            // to the same indices.
            map.Set(owner + track.property + "." + "xyzw"[i], track.channels[i].ToNode());
        }
    }
    return map;
}

void ClipEvent::ReadFrom(const Node& node, Reader& reader) {
    if (!node.IsList() || node.items.size() < 2 || node.items.size() > 3) {
        return reader.Fail(node, "expected [seconds, operation] or [seconds, operation, argument]");
    }
    Read(time, node.items[0], reader);
    operation = node.items[1].text;
    argument = node.items.size() == 3 ? node.items[2].text : "";
}

Node ClipEvent::ToNode() const {
    Node list = Node::List();
    list.items = {Write(time), Write(operation), Write(argument)};
    return list;
}

void AnimationClip::OnLoaded() {
    // A given length wins. Otherwise the longest part counts: with the last key at 0.3 and an
    // event at 0.5, the clip lasts 0.5 seconds.
    if (length > 0) return;
    if (const Motion* motion = model ? model->FindMotion(take) : nullptr) length = motion->Length();
    for (const ClipEvent& event : events) length = std::max(length, event.time);
    if (!tracks.list) return;
    for (const PropertyTrack& track : *tracks.list) {
        for (const AnimationCurve& channel : track.channels) length = std::max(length, channel.EndTime());
    }
}
