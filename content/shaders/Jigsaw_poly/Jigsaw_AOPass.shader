// One direction of a blur, _Direction (1 0 or 0 1). Its deviation is about _BlurSize texels.
uniform vec4 _MainTex_TexelSize;
uniform float _BlurSize;
uniform vec2 _Direction;

vec4 Blur(vec2 uv, vec2 direction) {
  vec2 reach = direction * _MainTex_TexelSize.xy * _BlurSize;
  vec4 near = texture(_MainTex, uv - 0.375 * reach) + texture(_MainTex, uv + 0.375 * reach);
  vec4 far = texture(_MainTex, uv - 1.375 * reach) + texture(_MainTex, uv + 1.375 * reach);
  return 0.3 * near + 0.2 * far;
}

@pass
@fragment
void main() {
  o_color = Blur(v_uv, _Direction);
}
