// Turns the hue by _H turns, scales saturation and value, then adds light. (1, 1, 1, 0) changes nothing.
@include Include/ui.glsl
uniform float _H;
uniform float _S;
uniform float _V;
uniform float _ColorAddition;

void main() {
  o_color = GraphicColor(v_uv);
  vec3 c = o_color.rgb;
  float value = max(c.r, max(c.g, c.b));
  float chroma = value - min(c.r, min(c.g, c.b));
  vec3 sextants = (c.gbr - c.brg) / max(chroma, 1e-5) + vec3(0.0, 2.0, 4.0);
  float hue = (value == c.r ? sextants.r : (value == c.g ? sextants.g : sextants.b)) + 6.0 * _H;

  vec3 pure = clamp(abs(mod(hue + vec3(0.0, 4.0, 2.0), 6.0) - 3.0) - 1.0, 0.0, 1.0);
  o_color.rgb = (value - chroma * _S * (1.0 - pure)) * _V + _ColorAddition;
}
