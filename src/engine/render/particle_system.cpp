/*
 * Simulates flat particles on the CPU and writes them as quads into one mesh for the base renderer
 * to draw. LateUpdate drives it: Advance ages, moves, drops and emits particles, then RebuildMesh
 * turns those that remain into vertices. Emission and simulation share m_particles and m_playing,
 * from which IsAlive decides whether LateUpdate works at all and calls Frames::Next again.
 */
#include "engine/render/particle_system.h"

#include "engine/core/frames.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/transform.h"

namespace hueloom {
namespace {

float Pick(ParticleSettings::Range range) {
  return Lerp(range.min, range.max, Random::Value());
}

Vec2 Heading(float degrees) {
  return {std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)};
}

}  // namespace

void ParticleSystem::OnEnable() {
  MeshRenderer::OnEnable();
  if (settings.playOnEnable) Play();
  if (IsAlive()) Frames::Next();
}

void ParticleSystem::OnDisable() {
  MeshRenderer::OnDisable();
  Stop();
  Clear();
}

void ParticleSystem::OnDestroy() {
  MeshRenderer::OnDestroy();
  Destroy(mesh);
}

void ParticleSystem::Play() {
  if (m_playing && m_elapsed == 0) return;  // Already started this frame: one burst is enough.
  m_playing = true;
  m_elapsed = 0;
  m_owed = 0;
  Emit(settings.burst);
  Frames::Next();
}

void ParticleSystem::Clear() {
  m_particles.clear();
  if (mesh) mesh->Clear();
}

void ParticleSystem::Emit(int count) {
  const int colorCount = static_cast<int>(settings.colors.size());
  for (int i = 0; i < count; ++i) {
    const Vec2 heading = Heading(Pick(settings.direction));
    const Vec2 scatter{Random::Value() - 0.5f, Random::Value() - 0.5f};
    m_particles.push_back(
        {.worldOrigin = transform()->position(),
         .position = scatter * settings.area + heading * settings.radius,
         .velocity = heading * Pick(settings.speed),
         .age = 0,
         .lifetime = Pick(settings.lifetime),
         .size = Pick(settings.size),
         .rotation = Pick(settings.rotation),
         .spin = Pick(settings.spin),
         .tumble = Pick(settings.tumble),
         .color = colorCount ? settings.colors[Random::Range(0, colorCount)] : Color::White()});
  }
  if (count > 0) Frames::Next();
}

void ParticleSystem::LateUpdate() {
  if (!IsAlive()) return;
  Advance(settings.realTime ? Time::unscaledDeltaTime() : Time::deltaTime());
  // Runs in the step that removes the last particle too, so the mesh is emptied instead of keeping
  // its last shape.
  RebuildMesh();
  if (IsAlive()) Frames::Next();
}

void ParticleSystem::Advance(float seconds) {
  for (Particle& particle : m_particles) {
    particle.age += seconds;
    // The decay doesn't depend on frame length: two steps of half a second multiply to the same
    // factor as one of a second.
    particle.velocity = (particle.velocity + settings.gravity * seconds) * std::exp(-settings.drag * seconds);
    particle.position += particle.velocity * seconds;
  }
  std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  if (!m_playing) return;

  // The fraction of a particle carries over: at rate 10 and 0.25 s, 2.5 are owed, 2 emitted and
  // 0.5 kept, so the next step owes 3.
  m_owed += settings.rate * seconds;
  Emit(static_cast<int>(m_owed));
  m_owed -= std::floor(m_owed);
  m_elapsed += seconds;
  if (m_elapsed < settings.duration) return;
  m_playing = settings.loop;
  // The remainder counts towards the next round: with duration 2, an elapsed 2.5 becomes 0.5. A
  // loop of duration 0 skips this, as fmod by 0 gives NaN, and plays on without repeating its
  // burst.
  if (settings.loop && settings.duration > 0) {
    m_elapsed = std::fmod(m_elapsed, settings.duration);
    Emit(settings.burst);
  }
}

void ParticleSystem::RebuildMesh() {
  const Mesh& quad = *Mesh::Quad();
  const Rect uv = settings.sprite ? settings.sprite->uvRect() : Rect{0, 0, 1, 1};
  const Mat4 toLocal = settings.worldSpace ? transform()->worldToLocal() : Mat4(1);
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  for (const Particle& particle : m_particles) {
    const float life = particle.age / particle.lifetime;
    const float grown = life < settings.growTime ? life / settings.growTime : 1;
    // With fadeTime 0.5, a particle at life 0.75 has 0.25 left and gets opacity 0.5. A time of 0
    // fails the comparison, so it is not divided by.
    const float opacity = 1 - life < settings.fadeTime ? (1 - life) / settings.fadeTime : 1;
    const float size = particle.size * grown * Lerp(1, settings.endScale, life);
    const Vec2 heading = Heading(particle.rotation + particle.spin * particle.age);
    const Vec2 right = heading * size * settings.aspect;
    // The cosine of the tumble foreshortens the height: 60 degrees halves it, 90 is edge-on, 180
    // upside down.
    const Vec2 up = Vec2(-heading.y, heading.x) * size * Heading(particle.tumble * particle.age).x;
    // Mapping the emission point through the current transform cancels later movement: once an
    // unrotated, unscaled system has moved 3 along x, the point lies at -3.
    const Vec2 origin = settings.worldSpace ? Vec2(toLocal * Vec4(particle.worldOrigin, 1)) : Vec2(0);
    // Indices go before the corners, while vertices.size() is still this particle's first vertex.
    for (uint32_t index : quad.indices()) indices.push_back(static_cast<uint32_t>(vertices.size()) + index);
    for (const Vertex& corner : quad.vertices()) {
      const Vec2 position = origin + particle.position + right * corner.position.x + up * corner.position.y;
      vertices.push_back({.position = Vec3(position, 0),
                          .color = Color32::From(particle.color.WithAlpha(particle.color.a * opacity)),
                          .uv = uv.min() + corner.uv * uv.size()});
    }
  }
  if (!mesh) mesh = Mesh::Create();
  mesh->Set(vertices, indices);
}

DrawCall ParticleSystem::MakeDraw() const {
  DrawCall draw = MeshRenderer::MakeDraw();
  if (settings.sprite) draw.mainTexture = settings.sprite->texture();
  return draw;
}

}  // namespace hueloom
