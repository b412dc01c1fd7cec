/// Reading the attributes that a class declares about itself.
#pragma once

#include <string>

#include "platform/base/lists.h"

namespace ClassHelper {

/// One field of the attribute at that position in `Class::Attributes()`; empty when there is no such attribute.
template <class Class, class Attribute>
std::string GetClassAttributeField(int index, std::string Attribute::*field) {
    const auto attributes = Class::Attributes();
    return HasIndex(attributes, index) ? attributes[index].*field : std::string();
}

}  // namespace ClassHelper
