// The start of every shader for UI graphics: one blended pass, up to the fragment stage's main().
@pass
@blend alpha
@vertex
out vec3 v_local;
out vec2 v_canvas;

void main() {
  gl_Position = _ObjectToClip * vec4(a_position, 1.0);
  v_uv = a_uv;
  v_color = a_color;
  v_extra = a_extra;
  v_local = a_normal;
  v_canvas = a_position.xy;
}

@fragment
@include Include/glyph.glsl
// xy: from 0 to 1 over the graphic's rectangle. z: 0 for plain quads, 1 for a rounded shape, 2 for glyphs.
in vec3 v_local;
// In the root canvas's space.
in vec2 v_canvas;

// To the outline of a rounded box, negative inside; `q` is measured outwards from the nearest corner's centre.
float CornerDistance(vec2 q, float radius) {
  return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
}

// The length of a pixel, in the units of a coordinate that runs evenly over the triangle.
float PixelSize(float coordinate) {
  return max(length(vec2(dFdx(coordinate), dFdy(coordinate))), 1e-6);
}

// How much of the pixel lies inside an outline at this distance, when the edge is `width` wide.
float Inside(float distance, float width) {
  return clamp(0.5 - distance / width, 0.0, 1.0);
}

// v_extra holds q, the radius, and a blur (above 0) or a stroke (below 0).
float ShapeCoverage() {
  float edge = v_extra.w;
  float distance = CornerDistance(v_extra.xy, v_extra.z);
  distance = edge < 0.0 ? max(distance, edge - distance) : distance;
  float inside = Inside(distance, max(PixelSize(v_extra.x), 2.0 * edge));
  return edge > 0.0 ? inside * inside * (3.0 - 2.0 * inside) : inside;
}

// The bias keeps sprites sharp that are drawn between two mipmap levels.
vec4 SamplePicture(vec2 uv) {
  return texture(_MainTex, uv, -0.7);
}

// What any kind of graphic would look like without an effect.
vec4 GraphicColor(vec2 uv) {
  vec4 picture = SamplePicture(uv);
  float shape = ShapeCoverage();
  float glyph = GlyphCoverage(uv, v_extra.x);
  picture.a = v_local.z > 1.5 ? glyph : (v_local.z > 0.5 ? picture.a * shape : picture.a);
  return picture * v_color;
}
