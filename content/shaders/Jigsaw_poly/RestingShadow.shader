@default _JigsawAOTex clear
@blend alpha

@fragment
uniform sampler2D _JigsawAOTex;
uniform vec4 _Color;

void main() {
  o_color = vec4(_Color.rgb, _Color.a * texture(_JigsawAOTex, v_uv).a);
}
