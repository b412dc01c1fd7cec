/*
 * Collects triangles into batches that can be drawn in order. AddRect leads through AddQuad to
 * AddTriangles, which drops what would not show, and BatchFor then finds a batch to join or opens
 * a new one. The clip stack and blend mode apply to what is added later, and a batch keeps those
 * it was opened with.
 */
#include "platform/render/draw_list.h"

#include <algorithm>

namespace {

/// How many batches back new triangles look for one to join.
constexpr int MergeReach = 12;

// Where two rectangles do not meet, the size becomes zero instead of negative: edges at 50 and 30
// give a width of 0.
Rect Between(Vector2 least, Vector2 most) {
    return {least.x, least.y, std::max(most.x - least.x, 0.0f), std::max(most.y - least.y, 0.0f)};
}

Vector2 Least(const Rect& rect) { return {rect.x, rect.y}; }
Vector2 Most(const Rect& rect) { return {rect.Right(), rect.Top()}; }

}  // namespace

void DrawList::AddRect(const Rect& rect, Color color, const Ref<Texture>& texture, const Rect& uv) {
    const Color32 tint = Color32::From(color);
    // Positions grow upwards but texture coordinates downwards, so the lower corners take the
    // larger v.
    const float vBottom = uv.y + uv.height;
    AddQuad({{{rect.x, rect.y}, {uv.x, vBottom}, tint},
             {{rect.x, rect.Top()}, {uv.x, uv.y}, tint},
             {{rect.Right(), rect.Top()}, {uv.Right(), uv.y}, tint},
             {{rect.Right(), rect.y}, {uv.Right(), vBottom}, tint}},
            texture);
}

void DrawList::AddQuad(const Vertex (&corners)[4], const Ref<Texture>& texture) {
    const Vertex triangles[] = {corners[0], corners[1], corners[2], corners[0], corners[2], corners[3]};
    AddTriangles(triangles, texture);
}

void DrawList::AddTriangles(std::span<const Vertex> vertices, const Ref<Texture>& texture) {
    // An empty span also returns here, so front() below has a vertex to read.
    if (std::all_of(vertices.begin(), vertices.end(), [](const Vertex& vertex) { return vertex.color.a == 0; })) return;
    Vector2 least = vertices.front().position;
    Vector2 most = least;
    for (const Vertex& vertex : vertices) {
        least = glm::min(least, vertex.position);
        most = glm::max(most, vertex.position);
    }
    const Rect area = Between(least, most);
    if (!clips.empty() && !clips.back().Overlaps(area)) return;

    Batch& batch = BatchFor(texture, area);
    batch.covered = Between(glm::min(Least(batch.covered), least), glm::max(Most(batch.covered), most));
    batch.triangles.insert(batch.triangles.end(), vertices.begin(), vertices.end());
}

void DrawList::PushClip(const Rect& rect) {
    const Rect outer = clips.empty() ? rect : clips.back();
    // Each entry is already cut to the ones beneath it, so the last one alone is the whole clip.
    clips.push_back(Between(glm::max(Least(outer), Least(rect)), glm::min(Most(outer), Most(rect))));
}

void DrawList::PopClip() {
    if (!clips.empty()) clips.pop_back();
}

void DrawList::Clear() {
    batches.clear();
    clips.clear();
    blend = Blend::Normal;
}

DrawList::Batch& DrawList::BatchFor(const Ref<Texture>& texture, const Rect& area) {
    const std::optional<Rect> clip = clips.empty() ? std::nullopt : std::optional(clips.back());
    for (auto batch = batches.rbegin(); batch != batches.rend() && batch - batches.rbegin() < MergeReach; ++batch) {
        // This test comes before the overlap test because triangles may cover their own batch,
        // being painted after it. Passing over a different batch that they overlap would put them
        // beneath it. So a second icon joins the first one's batch across a label, unless it
        // touches the label.
        if (batch->texture == texture && batch->clip == clip && batch->blend == blend) return *batch;
        if (batch->covered.Overlaps(area)) break;
    }
    // Starting with the area itself keeps the union in AddTriangles tight; an empty rectangle
    // would stretch it to the origin.
    batches.push_back({texture, clip, blend, area, {}});
    return batches.back();
}
