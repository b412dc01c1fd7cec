/// Reading a template or scene document into a tree of objects.
#pragma once

#include "platform/content/content.h"
#include "platform/content/reader.h"

/// The tree and its components stand before any field is read, so fields can refer to one another and to the template.
void ReadTemplate(TemplateAsset& asset, const Node& document, Reader& reader);
