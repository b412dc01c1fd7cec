/// The built-in shaders: their programs in GLSL ES 3.00 and the state that they draw with.
///
/// A uniform whose name starts with `u` is the renderer's; any other is a material's property. Programs are built with
/// and without TEXTURED, since a software rasteriser pays dearly even for a white texture.
#pragma once

#include <span>
#include <string_view>

#include "platform/math/vector.h"

struct ShaderSource {
    /// A transparent program gives its colour already multiplied by alpha, so an alpha of 0 only adds light.
    enum class Blend { Opaque, Transparent };
    /// With the material's "_StencilReferenceID". `Write` leaves no colour or depth.
    enum class Stencil { None, Write, Equal };

    std::string_view name;
    std::string_view vertex;
    std::string_view fragment;
    Blend blend = Blend::Opaque;
    bool isTwoSided = false;
    bool hasOutline = false;
    Stencil stencil = Stencil::None;
};

/// The attribute locations of every program.
enum VertexAttribute {
    PositionAttribute,
    NormalAttribute,
    WeldedNormalAttribute,
    UvAttribute,
    ColorAttribute,
    AttributeCount
};

/// What comes before every program's vertex and fragment text.
std::string_view VertexPrelude();
std::string_view FragmentPrelude();

/// For meshes, particles and ribbons. The first is the default.
std::span<const ShaderSource> SurfaceShaders();
/// For the sky and image effects.
std::span<const ShaderSource> ScreenShaders();

/// The value of a property that a material does not set.
Vector4 DefaultPropertyValue(std::string_view property);
