#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/gui/gui.h"
#include "engine/render/camera.h"
#include "engine/ui/graphic.h"

namespace hueloom {

// Runs Dear ImGui for the GuiComponents: feeds it the engine's input, and draws its output through a camera
// of its own. Internal to this folder.
class GuiHost final : public Component, private DrawSource, public ICanvasRaycastFilter {
 public:
  struct Item {
    std::string text;
    Rect area;
  };
  // Where a window stands, in Gui lengths, as it was drawn last at `scale`.
  struct Place {
    Vec2 position;
    float scale = 0;
  };

  static GuiHost* current() { return s_current; }
  // Makes the host if there is none. A component that is disabled or destroyed drops out by itself.
  static void Add(GuiComponent* component);

  void RunFrame();
  // Pixels to a length of Gui.
  float scale() const { return m_scale; }

  // Of this frame, in pixels from the top left.
  std::vector<Rect> windows;
  std::vector<Item> items;
  // By window, for as long as the host lives.
  std::unordered_map<std::string, Place> places;

 private:
  void OnWake() override;
  void OnDestroy() override;
  void FitToScreen();
  void BuildFont();
  void BuildDraws();
  void Submit(const Camera& camera, DrawList& draws) override;
  bool IsRaycastLocationValid(Vec2 screenPoint, const Camera* eventCamera) const override;

  static inline Ref<GuiHost> s_current;

  std::vector<Ref<GuiComponent>> m_components;
  Ref<Camera> m_camera;
  Ref<Texture2D> m_font;
  Ref<Mesh> m_mesh;
  DrawList m_draws;
  float m_scale = 0;
};

}  // namespace hueloom
