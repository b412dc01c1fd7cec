/// The names under which content refers to cameras, renderers and what they draw.
#pragma once

class TypeTable;

void RegisterRenderTypes(TypeTable& types);
