/// Applies `extends`, `params` and `with` to a document. docs/runtime.md has the rules.
#pragma once

#include <string>

#include "bake/sources.h"
#include "platform/content/reader.h"

namespace bake {

/// The document of that id, or the piece "id:a/b" of one, with all that it inherits. A null node when there is none.
Node Resolve(const Sources& sources, const std::string& id, Reader& reader);

}  // namespace bake
