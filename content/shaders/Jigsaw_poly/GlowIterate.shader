// The glow's halo: halve the image, add the levels up again, and put the sharp image on top.
uniform vec4 _MainTex_TexelSize;

vec4 Box(vec2 uv, float texels) {
  vec4 reach = _MainTex_TexelSize.xyxy * vec4(-texels, -texels, texels, texels);
  return 0.25 * (texture(_MainTex, uv + reach.xy) + texture(_MainTex, uv + reach.zy) +
                 texture(_MainTex, uv + reach.xw) + texture(_MainTex, uv + reach.zw));
}

// Down (a reach of 1 texel) and up (0.5), which the glow sets as _Texels: the two passes are the same text,
// and so one program.
@pass
@fragment
uniform float _Texels;

void main() {
  o_color = Box(v_uv, _Texels);
}

@pass
@blend premultiplied
@fragment
uniform float _Texels;

void main() {
  o_color = Box(v_uv, _Texels);
}

@pass
@fragment
uniform sampler2D _SourceTex;
uniform float _Intensity;

void main() {
  // A warm halo, so that it shows on white paper too.
  const vec4 kWarmth = vec4(1.0, 0.82, 0.38, 0.95);
  vec4 sharp = texture(_SourceTex, v_uv);
  o_color = sharp + min(texture(_MainTex, v_uv) * _Intensity, 1.0) * kWarmth * (1.0 - sharp.a);
}
