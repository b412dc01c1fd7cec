/*
 * Bakes figures, their clips and their pictures into emitted assets. Each recipe builds a Figure,
 * and those for clips and pictures a ClipBook as well, with all faults gathered in the job's
 * reader. Media files are written first, and the fields that name them are then emitted under ids
 * below the job's own.
 */
#include "bake/figure/figure_recipes.h"

#include "bake/figure/studio.h"
#include "bake/recipe.h"
#include "platform/base/lists.h"
#include "platform/content/reflection.h"

namespace bake {
namespace {

struct Picture : Studio::Shot {
    std::string pose;
    /// The colour the figure wears.
    int skin = 0;
    KORDO_FIELDS_WITH_BASE(Studio::Shot, pose, skin)
};

Node MediaFields(Job& job, const std::string& file, std::string bytes) {
    Node fields;
    fields.Set("file", job.WriteMedia(file, std::move(bytes)));
    return fields;
}

void EmitTexture(Job& job, const std::string& id, const Bitmap& bitmap, const std::string& filter) {
    Node fields = MediaFields(job, id + ".png", bitmap.EncodePng());
    fields.Set("filter", filter);
    job.Emit(id, "Texture", std::move(fields));
}

}  // namespace

void BakeFigure(Job& job) {
    const Figure figure(job.source, job.reader);
    if (!job.reader.Faults().empty()) return;
    for (int skin = 0; skin < Count(figure.skins); ++skin) {
        EmitTexture(job, job.id + "/skin" + std::to_string(skin), figure.skins[skin], "Point");
    }
    // The texture's path is relative to the model's file: the id "characters/aldren/model" gives
    // "model/skin0.png". An id without a slash is used whole, as npos + 1 is 0.
    const std::string folder = job.id.substr(job.id.rfind('/') + 1);
    Node model = MediaFields(job, job.id + ".glb", WriteGlb(figure.ToDocument(folder + "/skin0.png")));
    model.Set("castsShadow", "true");
    // The key has to equal the material's name inside the GLB, so both come from the same
    // constant.
    model.Set("materials", Node::Map()).Set(Figure::MaterialName, Node::Map()).Set("mainTexture", job.id + "/skin0");
    job.Emit(job.id, "Model", std::move(model));
}

void BakeFigureClips(Job& job) {
    const Figure figure(job.Input("./model"), job.reader);
    const ClipBook book(job.source, job.reader);
    if (!job.reader.Faults().empty()) return;
    job.Emit(job.id, "Model", MediaFields(job, job.id + ".glb", WriteGlb(book.ToDocument(figure))));
    for (const KeyedClip& clip : book.clips) {
        Node fields;
        fields.Set("model", job.id);
        fields.Set("take", clip.name);
        // In seconds: at 30 frames a second, a last key at frame 45 would give 1.5.
        fields.Set("length", Write(static_cast<float>(clip.LastFrame()) / GlbAnimation().framesPerSecond));
        if (clip.loops) fields.Set("wrapMode", "Loop");
        job.Emit(job.id + "/" + clip.name, "AnimationClip", std::move(fields));
    }
}

void BakeFigurePictures(Job& job) {
    const Figure figure(job.Input("./model"), job.reader);
    const ClipBook book(job.Input("./clips"), job.reader);
    for (const Node& node : job.source.items) {
        Picture picture;
        Read(picture, node, job.reader);
        // The pose is fetched with `at` below, which throws for an unknown name, so the checks
        // must come first.
        if (!book.poses.contains(picture.pose)) job.reader.Fail(node, "unknown pose \"" + picture.pose + "\"");
        if (figure.skeleton.Find(picture.focus) < 0) job.reader.Fail(node, "unknown bone \"" + picture.focus + "\"");
        if (!(picture.size.x >= 1 && picture.size.y >= 1)) job.reader.Fail(node, "a picture needs a size");
        if (!HasIndex(figure.skins, picture.skin)) job.reader.Fail(node, "the figure has no such skin");
        // All checks of one picture run before this, so its faults are told together. Faults of
        // the figure and the clips also stop the first picture. Pictures before a faulty one have
        // been emitted by then.
        if (!job.reader.Faults().empty()) return;
        Studio studio(figure, book);
        studio.skin = picture.skin;
        const Bitmap bitmap = studio.Photograph(book.poses.at(picture.pose), picture.pose, picture);
        EmitTexture(job, job.id + "/" + node.key, bitmap, "Mipmapped");
    }
}

}  // namespace bake
