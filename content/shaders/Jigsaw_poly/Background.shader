// The drawing of the cuts. Magnified, its lines would blur, so whatever is a blend of the usual
// paper and ink is drawn to a crisp edge. Other colours are left alone.
@default _Color 1 1 1 1
@default _Under 1 1 1 1

@vertex
uniform vec4 _MainTex_TexelSize;

void main() {
  float pixelsPerTexel = length(_ObjectToClip[0].xy * _ScreenParams.xy) * 0.5 * _MainTex_TexelSize.x;
  float sharpness = max(pixelsPerTexel, 1.0);
  v_uv = a_uv;
  v_extra = vec4(sharpness, 0.0, 0.0, 0.0);
  gl_Position = _ObjectToClip * vec4(a_position, 1.0);
}

@fragment
uniform vec4 _Color;
uniform vec4 _Under;
uniform vec4 _Paper;
uniform vec4 _Ink;

void main() {
  vec4 texel = texture(_MainTex, v_uv);
  vec3 toInk = _Ink.rgb - _Paper.rgb;
  float ink = clamp(dot(texel.rgb - _Paper.rgb, toInk) / dot(toInk, toInk), 0.0, 1.0);
  vec3 rest = texel.rgb - _Paper.rgb - ink * toInk;
  float crisp = clamp((ink - 0.5) * v_extra.x + 0.5, 0.0, 1.0);
  vec3 color = texel.rgb + toInk * ((crisp - ink) * step(dot(rest, rest), 0.001));
  o_color = vec4(mix(_Under.rgb, color, texel.a) * _Color.rgb, 1.0);
}
