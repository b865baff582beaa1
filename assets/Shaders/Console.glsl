// The debug console: textured triangles in screen pixels from the top left, in straight colour.
VARYING vec2 vUv;
VARYING vec4 vColor;

#ifdef VERTEX
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uSurface;

void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition.x / uSurface.x * 2.0 - 1.0, 1.0 - aPosition.y / uSurface.y * 2.0, 0.0, 1.0);
}
#else
uniform sampler2D uTexture;
out vec4 oColor;

void main() {
    vec4 color = vColor * texture(uTexture, vUv);
    oColor = vec4(color.rgb * color.a, color.a);
}
#endif
