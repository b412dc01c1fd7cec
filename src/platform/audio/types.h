/// The names under which content refers to sounds and their sources.
#pragma once

class TypeTable;

void RegisterAudioTypes(TypeTable& types);
