@default _Color 1 1 1 1
@blend alpha

@fragment
uniform vec4 _Color;

void main() {
  o_color = texture(_MainTex, v_uv) * v_color * _Color;
}
