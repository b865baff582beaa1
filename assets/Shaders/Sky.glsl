#ifdef VERTEX
// At the far plane, so that only the pixels which nothing covers are shaded.
void main() { gl_Position = vec4(vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0, 1.0, 1.0); }
#else
#include "Backdrop"

uniform float uAlpha;
out vec4 oColor;

void main() { oColor = vec4(Backdrop(gl_FragCoord.xy), uAlpha); }
#endif
