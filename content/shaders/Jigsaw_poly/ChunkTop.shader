// A piece's top. Its rim is a darker line that fades to both sides: the seam, which also hides the steps of
// the edge. _Seam is its opacity, and _Sheen brightens it where it faces the light.
@default _Seam 1
@blend alpha

@vertex
@include Jigsaw_poly/rim.glsl
uniform vec4 _MainTex_TexelSize;
uniform vec4 _PJigsaw_LightDir;
uniform float _Seam;
uniform float _Sheen;

void main() {
  const float kBoardWidth = 10.0;
  float isRim = a_extra.w;
  float pixelsPerTexel = PixelsPerUnit() * kBoardWidth * _MainTex_TexelSize.x;
  float level = max(floor(0.25 - log2(pixelsPerTexel)), 0.0);

  // Filtering would pull in the neighbours' colours, so the edge looks a little way into the piece. The face
  // needs that only once a texel is wider than the rim.
  float inset = 1.5 * max(isRim, smoothstep(0.5, 1.0, pixelsPerTexel));
  v_uv = a_uv + a_extra.xy * inset * _MainTex_TexelSize.xy;

  float lit = max(-dot(a_normal.xy, _PJigsaw_LightDir.xy), 0.0);
  v_color = vec4(1.0 - 0.2 * isRim, _Sheen * lit, 0.0, mix(1.0, _Seam, isRim));
  v_extra = vec4(a_extra.z, level * (1.0 - isRim), 0.0, 0.0);
  gl_Position = ClipPosition(a_position);
}

@fragment
void main() {
  vec3 paint = textureLod(_MainTex, v_uv, v_extra.y).rgb;
  o_color = vec4(paint * v_color.r + v_color.g, v_color.a * (1.0 - abs(v_extra.x)));
}
