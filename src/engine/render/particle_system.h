#pragma once

#include <vector>

#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite.h"

namespace hueloom {

// How a particle system emits. Lengths are in its local units, angles in degrees counter-clockwise from
// +x, times in seconds. Each particle takes a random value from each range.
struct ParticleSettings {
  struct Range {
    float min = 0;
    float max = 0;
  };

  int burst = 0;       // Emitted at the start, and again at each repeat.
  float rate = 0;      // Emitted each second while playing.
  float duration = 0;  // How long it plays, or the time between repeats.
  bool loop = false;
  bool playOnEnable = false;
  bool worldSpace = false;  // Particles stay where they were emitted when the system moves: a trail.
  bool realTime = false;

  Vec2 area{0};      // Particles start in a box of this size about the origin,
  float radius = 0;  // and this far out along their direction.
  Range direction{0, 360};
  Range speed{1, 1};
  Vec2 gravity{0};
  float drag = 0;  // Speed decays by exp(-drag * time).

  Range lifetime{1, 1};
  Range size{1, 1};
  float aspect = 1;  // Width over height.
  Range rotation;
  Range spin;             // Degrees a second.
  Range tumble;           // Degrees a second about the particle's own x axis, as paper flutters.
  float growTime = 0;     // The fraction of its life in which a particle grows from nothing.
  float endScale = 1;     // Its size at the end, relative to the full one.
  float fadeTime = 0.3f;  // The fraction of its life in which it fades out.
  std::vector<Color> colors{Color{1, 1, 1, 1}};
  Ref<Sprite> sprite;  // Without one, particles show the material's texture.
};

// Flat particles in the xy plane of its transform, drawn as one mesh. On a canvas's layer it takes its
// place among the canvases by `sortingOrder`. Disabling it removes its particles.
class ParticleSystem : public MeshRenderer {
 public:
  ParticleSettings settings;

  // Starts emitting from the beginning; particles that are alive stay.
  void Play();
  // Stops emitting; particles that are alive live out their time.
  void Stop() { m_playing = false; }
  void Clear();
  void Emit(int count);

  bool isPlaying() const { return m_playing; }
  bool IsAlive() const { return m_playing || !m_particles.empty(); }
  int particleCount() const { return static_cast<int>(m_particles.size()); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void LateUpdate() override;
  DrawCall MakeDraw() const override;

 private:
  struct Particle {
    Vec3 worldOrigin;
    Vec2 position;
    Vec2 velocity;
    float age;
    float lifetime;
    float size;
    float rotation;
    float spin;
    float tumble;
    Color color;
  };

  void Advance(float seconds);
  void RebuildMesh();

  std::vector<Particle> m_particles;
  bool m_playing = false;
  float m_elapsed = 0;
  float m_owed = 0;
};

}  // namespace hueloom
