/*
 * Evaluates keyed curves and converts them from and to content nodes. ReadFrom rejects keys that
 * go back in time, and Evaluate relies on that order to find the two keys around a time. Eased
 * then shapes the progress between them.
 */
#include "platform/animation/curve.h"

#include <algorithm>

#include "platform/content/reflection.h"

float Eased(Ease ease, float progress) {
    // Swings about a tenth of the way past the key.
    constexpr float Swing = 1.7f;
    const float t = Math::Clamp01(progress);
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::In: return t * t;
        case Ease::Out: return 1 - left * left;
        case Ease::Smooth: return t * t * (3 - 2 * t);
        // Starts at 1 + (1.7 - 2.7) = 0, peaks near 1.1 at t = 0.58 and comes back to 1.
        case Ease::Overshoot: return 1 + left * left * (Swing - (Swing + 1) * left);
        case Ease::Step: return t < 1 ? 0 : 1;
    }
    return t;
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // The strict comparison lets the last of several keys at one time win, and keeps the divisor
    // below above zero.
    const auto to = std::find_if(keys.begin(), keys.end(), [time](const Key& key) { return key.time > time; });
    if (to == keys.begin()) return to->value;
    const Key& from = *(to - 1);
    if (to == keys.end()) return from.value;
    // With keys [0, 1] and [0.5, 4, Out], time 0.25 is progress 0.5, eased to 0.75, which gives 1
    // + 3 * 0.75 = 3.25.
    return from.value + (to->value - from.value) * Eased(to->ease, (time - from.time) / (to->time - from.time));
}

void AnimationCurve::ReadFrom(const Node& node, Reader& reader) {
    keys.clear();
    if (node.IsScalar()) return Read(keys.emplace_back().value, node, reader);
    if (node.IsMap()) return reader.Fail(node, "expected a number or a list of keys");
    for (const Node& item : node.items) {
        if (!item.IsList() || item.items.size() < 2 || item.items.size() > 3) {
            return reader.Fail(item, "expected [time, value] or [time, value, ease]");
        }
        Key key;
        Read(key.time, item.items[0], reader);
        Read(key.value, item.items[1], reader);
        if (item.items.size() == 3) Read(key.ease, item.items[2], reader);
        // Equal times pass and make a jump.
        if (!keys.empty() && key.time < keys.back().time) return reader.Fail(item, "keys must be in order of time");
        keys.push_back(key);
    }
}

Node AnimationCurve::ToNode() const {
    Node list = Node::List();
    for (const Key& key : keys) {
        Node& item = list.Append(Node::List());
        item.items = {Write(key.time), Write(key.value), Write(key.ease)};
    }
    return list;
}
