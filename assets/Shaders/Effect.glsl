// Particles, trails, lines and sprites. The atlas holds a white-hot core in red, shading in green and cover in alpha.
centroid VARYING vec4 vColor;
VARYING vec2 vUv;
flat VARYING vec2 vLight;

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aLight;  // how much it hides what is behind, strength of the core
uniform mat4 uViewProjection;

void main() {
    vColor = aColor;
    vUv = aUv;
    vLight = aLight;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
#else
uniform sampler2D uAtlas;
out vec4 oColor;

void main() {
    vec4 sprite = texture(uAtlas, vUv);
    vec3 color = mix(vColor.rgb * sprite.g, vec3(1.0), sprite.r * vLight.y);
    oColor = vec4(color, vLight.x) * sprite.a * vColor.a;
}
#endif
