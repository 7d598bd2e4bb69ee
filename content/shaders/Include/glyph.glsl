// For fragment stages that draw from the font's atlas, bound as _MainTex.

// The texels from a glyph's outline to where its distances end.
const float kGlyphSpread = 6.0;
// The atlas's size is its z and w. It grows in height as glyphs fill it.
uniform vec4 _MainTex_TexelSize;

// How much of the pixel the glyph covers. `weight` thickens it by that many atlas texels.
float GlyphCoverage(vec2 uv, float weight) {
  float texelsPerPixel = _MainTex_TexelSize.w * length(vec2(dFdx(uv.y), dFdy(uv.y)));
  float depth = (textureLod(_MainTex, uv, 0.0).a - 0.5) * 2.0 * kGlyphSpread + weight;
  return clamp(depth / clamp(texelsPerPixel, 1e-3, 1.5 * kGlyphSpread) + 0.5, 0.0, 1.0);
}

float GlyphCoverage(vec2 uv) {
  return GlyphCoverage(uv, 0.0);
}
