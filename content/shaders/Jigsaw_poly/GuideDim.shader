// For the graphic with which a guide dims the screen: it leaves out the slots that the board has masked.
@default _JigsawChunkAreaMaskRT clear
@blend alpha

@fragment
uniform sampler2D _JigsawChunkAreaMaskRT;
uniform float _JigsawChunkAreaMaskRT_EnableFlag;

void main() {
  float hole = texture(_JigsawChunkAreaMaskRT, gl_FragCoord.xy * _ScreenParams.zw).a;
  o_color = vec4(v_color.rgb, v_color.a * (1.0 - hole * _JigsawChunkAreaMaskRT_EnableFlag));
}
