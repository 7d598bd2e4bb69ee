#pragma once

#include "engine/render/material.h"
#include "engine/ui/ui_component.h"
#include "engine/ui/vertex_helper.h"

namespace hueloom {

class Canvas;

// What the shader has to do for a graphic's vertices. Graphics of one kind and texture share a draw.
enum class UiShading { Flat, Shape, Picture, ShapedPicture, Glyphs };

// Implemented by a component beside a graphic, to refuse some of the hits inside its rectangle.
class ICanvasRaycastFilter {
 public:
  virtual ~ICanvasRaycastFilter() = default;
  virtual bool IsRaycastLocationValid(Vec2 screenPoint, const Camera* eventCamera) const = 0;
};

// Something drawn in a rectangle. It takes hits on all of that rectangle, however transparent it is.
// This class itself draws nothing, and so serves as an invisible touch area.
class Graphic : public UiComponent {
 public:
  Graphic* AsGraphic() final { return this; }

  Color color() const { return m_color; }
  void SetColor(Color color) { ChangeMesh(m_color, color); }
  void SetAlpha(float alpha) { SetColor(m_color.WithAlpha(alpha)); }

  bool raycastTarget() const { return m_raycastTarget; }
  void SetRaycastTarget(bool on) { m_raycastTarget = on; }

  // Null is the built-in look. The graphic does not own a material; its shader includes "Include/ui.glsl".
  Material* material() const { return m_material; }
  void SetMaterial(Material* material) { Change(m_material, material); }

  virtual Texture* mainTexture() const { return nullptr; }
  virtual UiShading shading() const { return mainTexture() ? UiShading::Picture : UiShading::Flat; }
  // The part of its local space that the graphic hides completely.
  virtual Rect opaqueRect() const { return {}; }

  // Has the mesh made again. A change of the rectangle does that by itself.
  virtual void SetVerticesDirty();
  // After all modifiers; made now if it is out of date.
  const VertexHelper& mesh();
  const Rect& meshBounds();

 protected:
  // Fills an empty mesh.
  virtual void OnPopulateMesh(VertexHelper& /*mesh*/) {}
  // For a mesh that depends on something outside the graphic.
  virtual bool IsMeshOutdated() const { return false; }

  template <class T>
  bool ChangeMesh(T& setting, const std::type_identity_t<T>& value) {
    if (!Change(setting, value)) return false;
    SetVerticesDirty();
    return true;
  }

  // A graphic that says so holds its main texture while it is enabled, so that a page loaded on demand is
  // loaded as it appears, and a picture asked to let its storage go (Texture::LetStorageGo) keeps it. It
  // calls HoldTexture whenever that texture may have changed.
  virtual bool holdsTexture() const { return false; }
  // As a hold ends: a picture keeps its storage until asked to let it go, as a list's cells are hidden and
  // reused all the while; a page gives it up.
  virtual bool keepsStorageWhenLetGo() const { return false; }
  void HoldTexture();
  void OnEnable() override;
  void OnDisable() override;

 private:
  Ref<Texture> m_heldTexture;
  bool m_enabled = false;
  Color m_color = Color::White();
  Ref<Material> m_material;
  bool m_raycastTarget = true;
  VertexHelper m_mesh;
  Rect m_meshBounds;
  std::optional<Rect> m_meshRect;  // Unset while the mesh is dirty.

  // Where the root canvas last gathered the graphic, so that a change of its mesh alone is told to that
  // canvas, which then need not gather its tree again.
  friend class Canvas;
  struct Gathered {
    Ref<Canvas> canvas;
    std::uint64_t round = 0;
    size_t item = 0;
    bool noted = false;
  };
  Gathered m_gathered;
};

// Rewrites the mesh of the graphic beside it each time that is made. Several run in the order they were
// added.
class BaseMeshEffect : public UiComponent {
 public:
  Graphic* graphic() const { return GetComponent<Graphic>(); }
  virtual void ModifyMesh(VertexHelper& mesh) = 0;

 protected:
  void OnEnable() override { SetVerticesDirty(); }
  void OnDisable() override { SetVerticesDirty(); }
  void SetVerticesDirty();
};

// Draws a tinted, shifted copy of a graphic behind it. Set the fields before the object is first drawn.
class Shadow : public BaseMeshEffect {
 public:
  Color effectColor{0, 0, 0, 0.5f};
  Vec2 effectDistance{1, -1};
  bool useGraphicAlpha = true;

  void ModifyMesh(VertexHelper& mesh) override;

 protected:
  // Appends the triangle stream's vertices from `start` on once more, and makes a shadow of the first set.
  void ApplyShadow(std::vector<Vertex>& stream, std::size_t start, Vec2 offset) const;
};

}  // namespace hueloom
