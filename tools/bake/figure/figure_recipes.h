/// The recipes of a fighter's looks. The clips and pictures are those of the figure "./model" beside them.
#pragma once

namespace bake {

class Job;

/// A Model, and below it the textures "skin0", "skin1" and so on.
void BakeFigure(Job& job);
/// A Model of motion alone, and below it an AnimationClip for each clip.
void BakeFigureClips(Job& job);
/// Below its id, a Texture for each shot, of a pose from "./clips".
void BakeFigurePictures(Job& job);

}  // namespace bake
