@blend premultiplied

@vertex
void main() {
  v_uv = a_uv;
  gl_Position = vec4(2.0 * a_uv - 1.0, 0.0, 1.0);
}

@fragment
uniform float _Exposure;

void main() {
  o_color = texture(_MainTex, v_uv) * _Exposure;
}
