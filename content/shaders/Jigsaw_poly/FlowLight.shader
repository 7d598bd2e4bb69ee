// A slanting band of light whose foot is at the u of _BottomStart. Its golden flanks show on white paper.
@blend alpha

@fragment
uniform sampler2D _MaskTex;
uniform float _UseMask;
uniform float _BottomStart;

void main() {
  float band = 1.0 - smoothstep(0.0, 0.12, abs(v_uv.x - v_uv.y - _BottomStart));
  float mask = _UseMask > 0.5 ? texture(_MaskTex, v_uv).a : 1.0;
  o_color = vec4(mix(vec3(1.0, 0.8, 0.4), vec3(1.0), band * band * band), 0.7 * band * mask);
}
