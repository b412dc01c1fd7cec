/// The area around an attack in which an opponent who is holding back raises its guard.
#pragma once

#include "core/fight/hit_types.h"
#include "platform/base/fields.h"
#include "platform/math/rect.h"

struct BlockArea {
    int activeFramesBegin = 0;
    int activeFramesEnds = 0;
    BodyPart bodyPart = BodyPart::none;
    HitBoxShape shape = HitBoxShape::circle;
    Rect rect{0, 0, 4, 4};
    bool followXBounds = false;
    bool followYBounds = false;
    float radius = 0.5f;
    Vector2 offSet{0};
    KORDO_FIELDS(activeFramesBegin, activeFramesEnds, bodyPart, shape, rect, followXBounds, followYBounds, radius,
                 offSet)

    /// In the world. A scratch value: whoever tests the area writes it first.
    Vector3 position{0};
};
