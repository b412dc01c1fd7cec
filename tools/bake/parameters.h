/// A base's parameters: putting the values of `$(name)` and `$(a + 2 * b)` in their places.
#pragma once

#include "platform/content/reader.h"

namespace bake {

/// `values` is a map by parameter name. A member or item that is just a parameter without a value is left out.
void SubstituteParameters(Node& node, const Node& values, Reader& reader);

}  // namespace bake
