// Stamps a texture over what is already there.
@pass
@blend alpha
@fragment
void main() {
  o_color = texture(_MainTex, v_uv);
}
