// A piece's top. Its rim is a line that fades to both sides: the seam, which also hides the edge's steps.
@default _Seam 0.2
@blend alpha

@vertex
@include Jigsaw_poly/rim.glsl
uniform vec4 _MainTex_TexelSize;
uniform vec4 _PJigsaw_LightDir;
uniform float _Seam;
uniform float _Sheen;

void main() {
  // Filtering would pull in the neighbours' colours, so the edge looks a little way into the piece. The face
  // needs that only once a texel is wider than the rim.
  const float kBoardWidth = 10.0;
  float pixelsPerTexel = PixelsPerUnit() * kBoardWidth * _MainTex_TexelSize.x;
  float inset = 1.5 * max(a_extra.w, smoothstep(0.5, 1.0, pixelsPerTexel));
  v_uv = a_uv + a_extra.xy * inset * _MainTex_TexelSize.xy;

  float lit = max(-dot(a_normal.xy, _PJigsaw_LightDir.xy), 0.0);
  v_extra = vec4(1.0 - _Seam * a_extra.w, _Sheen * lit, a_extra.z, 0.0);
  gl_Position = ClipPosition(a_position);
}

@fragment
void main() {
  o_color = vec4(texture(_MainTex, v_uv).rgb * v_extra.x + v_extra.y, 1.0 - abs(v_extra.z));
}
