#pragma once

#include <optional>
#include <span>

#include "engine/render/draw_list.h"
#include "engine/render/pixel_rect.h"
#include "engine/render/render_texture.h"

namespace hueloom {

// The only code that sets GL drawing state. Internal to the render layer. A null target is the screen.
struct Device {
  // Without a GL context, as in tests of logic, nothing is drawn and everything reads back as zeros.
  static inline bool hasContext = false;
  // Counts the contexts made so far. GL names are only good in the context that gave them.
  static inline unsigned contextSerial = 0;

  // The driver's own texts; empty without a context.
  static std::string name();
  static std::string vendor();
  static std::string version();

  // While one is set, whatever is meant for the screen goes to this texture.
  static void RedirectScreen(RenderTexture* texture);

  // While one is set, clears and draws on the screen (not on a texture that stands in for it) touch only
  // the pixels inside it.
  static void SetScreenClip(const std::optional<PixelRect>& clip);
  // The pixels that a draw's scissor lets through.
  static PixelRect ScissorPixels(const Rect& scissor);

  static void Clear(RenderTexture* target, std::optional<Color> color, bool depthAndStencil);
  // The pixels of a target of `size` that a draw of a material that copies rows (Material::copiesRows) puts
  // its source's texels on, whatever was there before, leaving aside the screen's clip; empty for any other
  // draw.
  static PixelRect RowsCopiedOver(const Mat4& worldToClip, const DrawCall& draw, Vec2 size);
  // Draws every pass of each draw's material, or only `onlyPass`.
  static void Draw(RenderTexture* target, const Mat4& worldToClip, std::span<const DrawCall> draws,
                   std::optional<int> onlyPass = std::nullopt);
  // Copies what the screen holds into a texture of its size, pixel for pixel and upside down, for
  // PutOnScreen alone. A texture drawn into apart from the screen may differ from it by rounding.
  static void CopyScreen(RenderTexture* into);
  // Puts back the pixels of `area` from a copy that CopyScreen made, past any clip and scissor. Stored
  // upside down and in the screen's layout (CreateLikeScreen), the copy goes back as plain rows of memory
  // where the driver copies so (DriverNeeds::screenLayoutForCopies), rather than as a draw.
  static void PutOnScreen(RenderTexture* from, const PixelRect& area);
  static Bitmap Read(RenderTexture* target, Vec2i origin, Vec2i size);
  // Bottom row first, into rows of rowLength RGBA texels.
  static void ReadInto(RenderTexture* target, Vec2i origin, Vec2i size, uint8_t* texels, int rowLength);
};

}  // namespace hueloom
