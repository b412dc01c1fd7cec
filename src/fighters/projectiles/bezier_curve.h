/// The curve that a projectile flies along.
#pragma once

#include "platform/base/enum.h"
#include "platform/base/fields.h"
#include "platform/math/vector.h"

/// Each name is one below its curve's degree: `Linear` is the quadratic through three points, `Quadratic` the cubic.
KORDO_ENUM(BezierType, Linear, Quadratic);

struct BezierCurve {
    BezierCurve() = default;
    BezierCurve(Vector3 P0, Vector3 P1, Vector3 P2, Vector3 P3) : m_P0(P0), m_P1(P1), m_P2(P2), m_P3(P3) {}

    Vector3 m_P0{0};
    Vector3 m_P1{0};
    Vector3 m_P2{0};
    Vector3 m_P3{0};
    BezierType Btype = BezierType::Quadratic;
    KORDO_FIELDS(m_P0, m_P1, m_P2, m_P3, Btype)

    /// The point at `t`, from 0 to 1.
    Vector3 Handle(float t) const {
        const float rest = 1 - t;
        if (Btype == BezierType::Linear) return rest * rest * m_P0 + 2 * t * rest * m_P1 + t * t * m_P2;
        return rest * rest * rest * m_P0 + 3 * t * rest * rest * m_P1 + 3 * t * t * rest * m_P2 + t * t * t * m_P3;
    }
};
