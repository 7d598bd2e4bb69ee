@blend alpha

@fragment
uniform vec4 _Color;

void main() {
  o_color = vec4(_Color.rgb, _Color.a * texture(_MainTex, v_uv).a);
}
