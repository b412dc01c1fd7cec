/// Sparks, smoke, petals and flames. Particles live on game time with or without a window, and draw their random
/// numbers from a generator of their own.
#pragma once

#include <utility>
#include <vector>

#include "platform/math/random.h"
#include "platform/render/renderer.h"

/// A value that is drawn anew for each particle. Content writes one number or [least, most].
struct FloatRange {
    float low = 0;
    float high = 0;

    float Pick(Random& random) const { return low + (high - low) * random.Value(); }
    void ReadFrom(const Node& node, Reader& reader);
    Node ToNode() const;
};

/// Where particles start and which way they fly. `Circle` lies in the xy plane, facing the fight camera, and `Ground`
/// in the xz plane; both throw outwards, as `Sphere` does. `Box` throws along `direction`, within `spread`.
KORDO_ENUM(EmitterShape, Sphere, Circle, Ground, Box);
/// `Camera` faces the viewer; `Velocity` too, but points the way it flies; `Local` lies in the object's xy plane,
/// turned by the 3D start rotation.
KORDO_ENUM(ParticleFacing, Camera, Velocity, Local);

class ParticleSystem : public Renderer {
public:
    // Emission
    /// Seconds for which it emits, after `delay`.
    float duration = 1;
    float delay = 0;
    bool loop = false;
    /// A looping system starts as if it had run for a particle's lifetime.
    bool prewarm = false;
    bool playOnEnable = true;
    /// Particles at the start of each loop, and per second.
    int burst = 0;
    float rate = 0;
    EmitterShape shape = EmitterShape::Sphere;
    float radius = 0;
    Vector3 box{0};
    Vector3 direction{0, 1, 0};
    /// Degrees.
    float spread = 0;

    // Motion. Lengths follow the object's scale.
    /// Whether particles stay behind when the object moves.
    bool worldSpace = false;
    FloatRange lifetime{1, 1};
    FloatRange speed;
    Vector3 acceleration{0};
    /// Speed falls by a factor of e in one over this many seconds.
    float drag = 0;
    /// How far particles wander from their path.
    float sway = 0;

    // Look
    FloatRange size{1, 1};
    /// Length over width.
    float aspect = 1;
    /// Degrees in the particle's plane, and degrees per second.
    FloatRange rotation;
    FloatRange spin;
    /// Radians.
    Vector3 startRotation3D{0};
    ParticleFacing facing = ParticleFacing::Camera;
    Color color = Color::White();
    /// Factors, evenly spaced over a particle's life.
    std::vector<float> sizeOverLife;
    std::vector<float> alphaOverLife;
    std::vector<Color> colorOverLife;
    /// From 0, which covers what is behind it, to 1, which only adds light.
    float glow = 0;
    /// Which cell of the texture, row by row; the material's "_Tiles" is the number of cells along a side.
    int tile = 0;
    /// Draws it as if it were this much nearer to the camera, at the same size.
    float cameraOffset = 0;

    KORDO_FIELDS_WITH_BASE(Renderer, duration, delay, loop, prewarm, playOnEnable, burst, rate, shape, radius, box,
                           direction, spread, worldSpace, lifetime, speed, acceleration, drag, sway, size, aspect,
                           rotation, spin, startRotation3D, facing, color, sizeOverLife, alphaOverLife, colorOverLife,
                           glow, tile, cameraOffset)

    // Each of these four also reaches the systems below this one, unless told not to.
    /// Resumes a paused system and restarts a stopped one.
    void Play(bool withChildren = true);
    void Pause(bool withChildren = true);
    /// Ends the emission; the particles live out their time.
    void Stop(bool withChildren = true);
    void Clear(bool withChildren = true);

    bool IsPlaying() const { return emitting && !paused; }
    bool IsPaused() const { return paused; }
    /// True while this system has particles or will emit more.
    bool IsAlive() const { return emitting || !particles.empty(); }
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    Bounds WorldBounds() const override;
    void Submit(DrawQueue& queue) const override;
    void OnEnable() override;
    void OnLateFrame() override;
    void OnDisable() override;

private:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age;
        float lifetime;
        float size;
        float rotation;
        float spin;
        /// 0 to 1, fixed for life: the phase of its sway and its turn to be left out at a low quality.
        float lot;
    };

    std::vector<ParticleSystem*> Family(bool withChildren);
    void Advance(float seconds);
    void AdvanceEmission(float seconds);
    void Emit(int count);
    /// A place and a heading in the object's space.
    std::pair<Vector3, Vector3> PickStart();
    /// The directions in the world of a particle's length and width.
    std::pair<Vector3, Vector3> AxesOf(const Particle& particle, Quaternion eyeRotation) const;
    Vector3 WorldPositionOf(const Particle& particle) const;

    std::vector<Particle> particles;
    Random random;
    float time = 0;
    float owed = 0;
    bool emitting = false;
    bool paused = false;
    bool burstIsDue = false;
    bool warmUpIsDue = false;
};
