// Glyphs of the font's atlas outside a canvas.
@default _Color 1 1 1 1
@pass
@blend alpha
@fragment
@include Include/glyph.glsl
uniform vec4 _Color;

void main() {
  o_color = v_color * _Color * vec4(1.0, 1.0, 1.0, GlyphCoverage(v_uv));
}
