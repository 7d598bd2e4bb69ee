// A ring sprite that fills clockwise from the top. What is still empty shows as a pale track.
@blend alpha

@vertex
void main() {
  v_uv = a_uv;
  v_color = a_color;
  v_extra = vec4(a_position, 0.0);
  gl_Position = _ObjectToClip * vec4(a_position, 1.0);
}

@fragment
uniform float _FillAmount;
uniform vec4 _TrackColor;

void main() {
  float turn = atan(-v_extra.x, -v_extra.y) / 6.2831853 + 0.5;
  vec4 color = mix(v_color, _TrackColor, smoothstep(-0.004, 0.0, turn - _FillAmount));
  o_color = vec4(color.rgb, color.a * texture(_MainTex, v_uv).a);
}
