/*
 * Checks that HeadLookScript turns the head towards its target only for the drawn picture, on
 * normal and on mirrored models. A helper component on the head records the gaze in its late-frame
 * step, and the test compares that record with the gaze after the frame.
 */
#include "fighters/head_look_script.h"
#include "support/runtime_fixture.h"

namespace {

/// Notes where the face points while the frame's picture would be drawn.
class Onlooker : public Component {
public:
    Vector3 Gaze() const { return Object().LocalToWorld(Math::Forward) - Object().Position(); }
    void OnLateFrame() override { drawnGaze = Gaze(); }

    Vector3 drawnGaze{0};
};

using HeadLookTest = RuntimeTest;

TEST_F(HeadLookTest, TurnsOnlyTheDrawnHeadWhetherOrNotTheModelIsMirrored) {
    for (const float scaleX : {1.0f, -1.0f}) {
        SceneObject* model = SceneObject::Create("Model");
        SceneObject* neck = SceneObject::Create("Neck", model);
        SceneObject* head = SceneObject::Create("Head", neck);
        model->SetLocalScale({scaleX, 1, 1});
        auto* look = model->Add<HeadLookScript>();
        look->segments.push_back({.firstTransform = neck, .lastTransform = head, .bendingMultiplier = 1});
        look->target = {3, 2, 5};
        const auto* onlooker = head->Add<Onlooker>();

        // The head turns gradually, so it gets 180 frames to arrive.
        RunFrames(180);
        EXPECT_LT(Math::Angle(onlooker->drawnGaze, look->target), 1) << scaleX;
        // Outside the drawn part of the frame the head has its own pose again.
        EXPECT_EQ(onlooker->Gaze(), Math::Forward) << scaleX;
    }
}

}  // namespace
