#ifdef VERTEX
#include "Joints"

void main() { gl_Position = uViewProjection * vec4(vec4(aPosition, 1.0) * JointRows(), 1.0); }
#else
void main() {}
#endif
