/*
 * Moves particles on game time and turns them into one quad each. Play only sets flags;
 * OnLateFrame then runs any warm-up and one Advance, which ages, moves and removes particles
 * before AdvanceEmission adds new ones through Emit and PickStart. Positions and velocities are
 * stored in world space when worldSpace is set and in the object's space otherwise, so code that
 * reads them must make the same choice. Submit and WorldBounds only read this state.
 */
#include "platform/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "platform/base/lists.h"
#include "platform/content/reflection.h"
#include "platform/render/display.h"
#include "platform/render/draw_queue.h"
#include "platform/scene/time.h"

namespace {

// The limit for one system. Emit drops whatever goes beyond it and does not make up for it later.
constexpr int MaxParticles = 2000;
constexpr float WarmUpStep = 0.1f;
constexpr float FullTurn = 2 * Math::Pi;
/// Systems with so few particles are shapes rather than clouds, and are drawn whole at every quality.
constexpr int AlwaysDrawn = 8;
// Degrees. Keeps the tangent in PickStart finite, as it grows without limit towards 90.
constexpr float MostSpread = 85;
/// A camera offset brings a particle no nearer than this share of its distance.
constexpr float LeastNearness = 0.5f;

/// The value at `share` of the way along evenly spaced keys.
template <class T>
T Along(const std::vector<T>& keys, float share, T fallback) {
    // Must come first, since size() - 1 would wrap around for an empty list. With three keys, a
    // share of 0.75 gives place 1.5, halfway between keys 1 and 2; at share 1 the min keeps the
    // second index on the last key.
    if (keys.empty()) return fallback;
    const float place = Math::Clamp01(share) * static_cast<float>(keys.size() - 1);
    const int before = static_cast<int>(place);
    return Math::Lerp(keys[before], keys[std::min(before + 1, Count(keys) - 1)], place - static_cast<float>(before));
}

// Picking the height evenly, rather than a second angle, spreads directions evenly over the sphere
// instead of crowding them at the poles.
Vector3 AnyDirection(Random& random) {
    const float height = random.Range(-1.0f, 1.0f);
    const float angle = random.Range(0.0f, FullTurn);
    const float reach = std::sqrt(1 - height * height);
    return {reach * std::cos(angle), height, reach * std::sin(angle)};
}

/// One length for all axes, so that sprites keep their shape.
float UniformScale(const Matrix4& world) { return Math::Length(Vector3(world[1])); }

}  // namespace

void FloatRange::ReadFrom(const Node& node, Reader& reader) {
    Vector2 ends{low, high};
    Read(ends, node, reader);
    *this = {ends.x, ends.y};
}

Node FloatRange::ToNode() const { return Write(Vector2(low, high)); }

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) {
    return withChildren ? Object().GetAllInChildren<ParticleSystem>() : std::vector{this};
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren)) {
        // The exchange stands first so that the pause is lifted in either case. A system that was
        // paused or is still emitting goes on where it was, without a new burst or delay.
        if (std::exchange(system->paused, false) || system->emitting) continue;
        system->random.Seed(Random::SceneSeed());
        system->emitting = true;
        system->burstIsDue = true;
        system->warmUpIsDue = system->loop && system->prewarm;
        // The delay is counted as negative time: with a delay of 0.5, nothing is emitted until
        // time has climbed from -0.5 to 0.
        system->time = -system->delay;
        system->owed = 0;
    }
}

void ParticleSystem::Pause(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren)) system->paused = true;
}

void ParticleSystem::Stop(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren)) system->emitting = false;
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren)) system->particles.clear();
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playOnEnable) Play(false);
}

// Both flags must be cleared, or the next Play would take the system for a running or paused one
// and skip its restart.
void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    particles.clear();
    emitting = false;
    paused = false;
}

// Nothing is emitted before the first late frame, because effects are placed and mirrored after they are created.
void ParticleSystem::OnLateFrame() {
    if (paused) return;
    if (std::exchange(warmUpIsDue, false)) {
        // Covers the longest lifetime, so that the oldest particles are already dying when the
        // first frame shows: 2.5 seconds take 25 steps. A delay uses up part of these steps.
        for (int step = Math::CeilToInt(lifetime.high / WarmUpStep); step > 0; --step) Advance(WarmUpStep);
    }
    Advance(Time::Delta());
}

void ParticleSystem::Advance(float seconds) {
    // Exponential decay makes drag independent of the frame rate: two steps of 0.05 seconds slow a
    // particle by the same factor as one of 0.1.
    const float kept = std::exp(-drag * seconds);
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * kept + acceleration * seconds;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    // Removal comes before emission, so that the dead make room under MaxParticles and new
    // particles are first drawn at age 0.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (emitting) AdvanceEmission(seconds);
}

void ParticleSystem::AdvanceEmission(float seconds) {
    time += seconds;
    if (time < 0) return;
    if (std::exchange(burstIsDue, false)) Emit(burst);
    owed += rate * seconds;
    // Carries the fraction over to the next step. At a rate of 25 and steps of 0.1 seconds, 2.5
    // are owed: 2 are emitted and 0.5 stays, so the next step emits 3.
    const int count = Math::FloorToInt(owed);
    owed -= static_cast<float>(count);
    Emit(count);

    if (time < duration) return;
    // Keeps the overshoot, so that loops do not drift: 1.03 in a duration of 1 becomes 0.03. The
    // next burst falls in the following step.
    time = Math::Repeat(time, duration);
    emitting = loop;
    burstIsDue = loop;
}

std::pair<Vector3, Vector3> ParticleSystem::PickStart() {
    if (shape == EmitterShape::Box) {
        const Vector3 place(random.Value(), random.Value(), random.Value());
        // A stray at right angles to the direction turns it by exactly `spread`; at 45 degrees its
        // length is 1, at 0 it vanishes.
        const Vector3 stray = AnyDirection(random) * std::tan(std::min(spread, MostSpread) * Math::DegToRad);
        return {(place - 0.5f) * box, Math::Normalized(Math::Normalized(direction) + stray)};
    }
    const float angle = random.Range(0.0f, FullTurn);
    const Vector3 outwards = shape == EmitterShape::Circle   ? Vector3(std::cos(angle), std::sin(angle), 0)
                             : shape == EmitterShape::Ground ? Vector3(std::cos(angle), 0, std::sin(angle))
                                                             : AnyDirection(random);
    // Particles start on the rim or shell, not inside it. With a radius of 0 they share one place
    // but still fly outwards.
    return {outwards * radius, outwards};
}

void ParticleSystem::Emit(int count) {
    // Particles in world space take the object's matrix once, at birth, and so stay behind when it
    // moves. The others are stored untransformed and get it whenever they are read.
    const Matrix4 space = worldSpace ? Object().WorldMatrix() : Matrix4(1);
    for (count = std::min(count, MaxParticles - ParticleCount()); count > 0; --count) {
        const auto [place, heading] = PickStart();
        // Braces evaluate their members in order, so the random draws have a fixed sequence;
        // reordering them changes the look of a given seed. The w of 0 keeps the object's position
        // out of the velocity.
        particles.push_back({.position = space * Vector4(place, 1),
                             .velocity = space * Vector4(heading * speed.Pick(random), 0),
                             .age = 0,
                             .lifetime = lifetime.Pick(random),
                             .size = size.Pick(random),
                             .rotation = rotation.Pick(random),
                             .spin = spin.Pick(random),
                             .lot = random.Value()});
    }
}

Vector3 ParticleSystem::WorldPositionOf(const Particle& particle) const {
    Vector3 position = particle.position;
    if (sway != 0) {
        // Sway is worked out from age and never stored, so it cannot build up in the position. The
        // lot varies both pace and starting phase, so that neighbours do not swing together.
        const float phase = particle.age * (1 + particle.lot) + particle.lot * 40;
        position += Vector3(std::sin(phase), 0.4f * std::sin(1.7f * phase), std::cos(0.8f * phase)) * sway;
    }
    return worldSpace ? position : Object().LocalToWorld(position);
}

Bounds ParticleSystem::WorldBounds() const {
    std::vector<Vector3> points;
    const float scale = UniformScale(Object().WorldMatrix());
    for (const Particle& particle : particles) {
        for (const float side : {-0.5f, 0.5f})
            points.push_back(WorldPositionOf(particle) + side * particle.size * scale);
    }
    return Bounds::Around(points, Object().Position());
}

std::pair<Vector3, Vector3> ParticleSystem::AxesOf(const Particle& particle, Quaternion eyeRotation) const {
    const Matrix4& world = Object().WorldMatrix();
    Vector3 right = eyeRotation * Math::Right;
    Vector3 up = eyeRotation * Math::Up;
    float angle = particle.rotation * Math::DegToRad;
    if (facing == ParticleFacing::Local) {
        const Quaternion turn = Math::Euler(startRotation3D * Math::RadToDeg);
        // Normalized because Submit already applies the object's scale to the width.
        right = Math::Normalized(Vector3(world * Vector4(turn * Math::Right, 0)));
        up = Math::Normalized(Vector3(world * Vector4(turn * Math::Up, 0)));
    } else if (facing == ParticleFacing::Velocity) {
        const Vector3 velocity = worldSpace ? particle.velocity : Vector3(world * Vector4(particle.velocity, 0));
        // Replaces the particle's own rotation with the flight's angle on the screen: a particle
        // flying straight up gets 90 degrees, which turns its length to `up`.
        angle = std::atan2(glm::dot(velocity, up), glm::dot(velocity, right));
    }
    return {right * std::cos(angle) + up * std::sin(angle), up * std::cos(angle) - right * std::sin(angle)};
}

void ParticleSystem::Submit(DrawQueue& queue) const {
    const Ref<Material> material = SharedMaterial();
    const int tiles = std::max(material ? Math::ToInt(material->GetFloat("_Tiles", 1)) : 1, 1);
    // Cells count along rows: with 4 tiles a side, tile 5 is column 1, row 1.
    const Vector2 cell(tile % tiles, tile / tiles);
    const float share = ParticleCount() > AlwaysDrawn ? Quality::Settings().particleShare : 1;
    const float scale = UniformScale(Object().WorldMatrix());

    std::vector<SpriteVertex> corners;
    for (const Particle& particle : particles) {
        // The lot never changes, so the same particles stay hidden from frame to frame and nothing
        // flickers.
        if (particle.lot > share) continue;
        const float life = particle.age / particle.lifetime;
        Color tint = color * Along(colorOverLife, life, Color::White());
        tint.a *= Along(alphaOverLife, life, 1.0f);
        const Color32 packed = SpriteColor(tint, glow);
        const float width = particle.size * scale * Along(sizeOverLife, life, 1.0f);
        const auto [along, across] = AxesOf(particle, queue.eyeRotation);
        const Vector3 fromEye = WorldPositionOf(particle) - queue.eye;
        // Scaling place and corners alike towards the eye keeps the size on screen. An offset of 2
        // at distance 10 gives 0.8.
        const float nearness = std::max(1 - cameraOffset / std::max(Math::Length(fromEye), 1.0f), LeastNearness);

        for (const Vector2& corner : {Vector2(0, 1), Vector2(0, 0), Vector2(1, 0), Vector2(1, 1)}) {
            const Vector3 offset = (along * (corner.x - 0.5f) * aspect + across * (0.5f - corner.y)) * width;
            corners.push_back(
                {queue.eye + (fromEye + offset) * nearness, (cell + corner) / static_cast<float>(tiles), packed});
        }
    }
    queue.AddQuads(*this, corners);
}
