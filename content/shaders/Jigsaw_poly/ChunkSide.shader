// A piece's side. The red of a vertex is the weight of the top colour.
@blend alpha

@vertex
@include Jigsaw_poly/rim.glsl
uniform vec4 _TopColor;
uniform vec4 _BottomColor;
uniform vec4 _PJigsaw_LightDir;

void main() {
  float light = 1.0 - 0.3 * a_normal.x * _PJigsaw_LightDir.x;
  v_color = vec4(mix(_BottomColor.rgb, _TopColor.rgb, a_color.r) * light, a_extra.z);
  gl_Position = ClipPosition(a_position);
}

@fragment
void main() {
  o_color = vec4(v_color.rgb, 1.0 - abs(v_color.a));
}
