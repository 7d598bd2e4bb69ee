// Graphics without a material. Keywords leave out whatever a draw does not need, as a software rasteriser pays
// for every branch.
@include Include/ui.glsl
uniform vec4 _ClipBox;  // Centre and half size.
uniform float _ClipRadius;

void main() {
  o_color = v_color;
#ifdef UI_PICTURE
  o_color *= SamplePicture(v_uv);
#endif
#ifdef UI_SHAPE
  o_color.a *= ShapeCoverage();
#endif
#ifdef UI_GLYPHS
  o_color.a *= GlyphCoverage(v_uv, v_extra.x);
#endif
#ifdef UI_ROUNDED_CLIP
  vec2 q = abs(v_canvas - _ClipBox.xy) - _ClipBox.zw + _ClipRadius;
  o_color.a *= Inside(CornerDistance(q, _ClipRadius), PixelSize(v_canvas.x));
#endif
}
