/// A number that is spoken of in words: "distance IS Close" is true to a degree between 0 and 1.
#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Rises from `left` to `riseEnd`, stays at 1 until `fallStart`, and falls until `right`. An upright edge is 1 at its
/// point.
struct FuzzySet {
    float left = 0;
    float riseEnd = 0;
    float fallStart = 0;
    float right = 0;

    static FuzzySet Singleton(float x) { return {x, x, x, x}; }
    static FuzzySet Triangle(float left, float peak, float right) { return {left, peak, peak, right}; }

    float Membership(float x) const {
        if (!(x >= left && x <= right)) return 0;
        if (x < riseEnd) return (x - left) / (riseEnd - left);
        return x > fallStart ? (right - x) / (right - fallStart) : 1;
    }
    float Centre() const { return (left + right) / 2; }
};

struct LinguisticVariable {
    struct Label {
        std::string name;
        FuzzySet set;
    };

    std::string name;
    /// A value outside this extent matches no label.
    float start = 0;
    float end = 0;
    std::vector<Label> labels;

    const FuzzySet* FindLabel(std::string_view labelName) const {
        for (const Label& label : labels) {
            if (label.name == labelName) return &label.set;
        }
        return nullptr;
    }
    float Membership(const FuzzySet& set, float x) const { return x >= start && x <= end ? set.Membership(x) : 0; }
    /// 0 for an unknown label.
    float Membership(std::string_view labelName, float x) const {
        const FuzzySet* set = FindLabel(labelName);
        return set ? Membership(*set, x) : 0;
    }
};
