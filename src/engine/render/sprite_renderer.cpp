/*
 * Keeps a mesh of the renderer's own, with the sprite's size, pivot, texture rectangle and colour
 * written into its corners, so both setters rebuild it. Only the texture is looked up at each
 * draw.
 */
#include "engine/render/sprite_renderer.h"

namespace hueloom {

void SpriteRenderer::OnDestroy() {
  MeshRenderer::OnDestroy();
  Destroy(mesh);
}

void SpriteRenderer::SetSprite(Sprite* sprite) {
  m_sprite = sprite;
  RebuildMesh();
}

void SpriteRenderer::SetColor(Color color) {
  m_color = color;
  RebuildMesh();
}

void SpriteRenderer::RebuildMesh() {
  if (!mesh) mesh = Mesh::Create();
  if (!m_sprite) return mesh->Clear();
  const Rect uv = m_sprite->uvRect();
  const Vec2 size = m_sprite->rect().size() / m_sprite->pixelsPerUnit();
  std::vector<Vertex> corners = Mesh::Quad()->vertices();
  for (Vertex& corner : corners) {
    // Reads the quad's own uv, so it has to come before the next line replaces that. With a pivot
    // of 0.5 and a sprite 2 units wide, uv 0 gives x -1.
    corner.position = Vec3((corner.uv - m_sprite->pivot()) * size, 0);
    corner.uv = uv.min() + corner.uv * uv.size();
    corner.color = Color32::From(m_color);
  }
  mesh->Set(corners, Mesh::Quad()->indices());
}

DrawCall SpriteRenderer::MakeDraw() const {
  DrawCall draw = MeshRenderer::MakeDraw();
  if (m_sprite) draw.mainTexture = m_sprite->texture();
  return draw;
}

}  // namespace hueloom
