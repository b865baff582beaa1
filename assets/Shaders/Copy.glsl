#include "Screen"

#ifdef FRAGMENT
#include "Picture"

out vec4 oColor;

void main() { oColor = Picture(vUv); }
#endif
