// Light runs down the line as _Factor goes from 1 to 0, brightest at its front. Then the line crumbles as
// _NoiseFactor goes to 1.
@blend premultiplied

@vertex
uniform mat4 _PosMatrix;

void main() {
  v_uv = a_uv;
  v_extra = _PosMatrix * vec4(a_position, 1.0);
  gl_Position = _ObjectToClip * vec4(a_position, 1.0);
}

@fragment
uniform vec4 _JigsawGlobalOutlineColor;
uniform vec4 _TargetPos;
uniform float _MaxDist;
uniform float _Factor;
uniform float _Intensity;
uniform float _NoiseFactor;

void main() {
  float height = min(distance(v_extra.xy, _TargetPos.xy) / max(_MaxDist, 0.001), 1.0);
  float behindFront = height - mix(-0.15, 1.0, _Factor);
  float reached = smoothstep(0.0, 0.1, behindFront);
  float front = 1.0 - smoothstep(0.1, 0.5, behindFront);
  vec2 at = v_extra.xy * 5.0;
  float noise = 0.45 + 0.2 * (sin(at.x + 2.0 * sin(at.y)) + sin(1.3 * at.y + 2.0 * sin(0.7 * at.x)));
  float left = smoothstep(_NoiseFactor - 0.25, _NoiseFactor + 0.05, noise);
  float across = 1.0 - smoothstep(0.4, 1.0, abs(2.0 * v_uv.y - 1.0));
  float alpha = reached * left * across * max(_Intensity, front);
  o_color = vec4(mix(_JigsawGlobalOutlineColor.rgb, vec3(1.0), 0.6 * front), 1.0) * alpha;
}
