// For the vertex stage of a piece's meshes; jigsaw/piece/chunk_mesh.h describes their rims.
@default _RimPixels 1
uniform float _RimPixels;

float PixelsPerUnit() {
  return max(length(_ObjectToClip[0].xy * _ScreenParams.xy) * 0.5, 0.01);
}

vec4 ClipPosition(vec3 position) {
  position.xy += a_normal.xy * (a_extra.z * _RimPixels / PixelsPerUnit());
  return _ObjectToClip * vec4(position, 1.0);
}
