// Discs, rings and bars on the ground. Each is a rounded rectangle measured in world units, so outlines keep their
// width at any size.
VARYING vec2 vPoint;
flat VARYING vec4 vShape;  // half width, half length, corner radius, outline width
flat VARYING vec4 vStyle;  // fill opacity, softness, progress, dashes
flat VARYING vec4 vColor;

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aPoint;
layout(location = 2) in vec4 aShape;
layout(location = 3) in vec4 aStyle;
layout(location = 4) in vec4 aColor;
uniform mat4 uViewProjection;

void main() {
    vPoint = aPoint;
    vShape = aShape;
    vStyle = aStyle;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
#else
out vec4 oColor;

void main() {
    vec2 corner = abs(vPoint) - vShape.xy + vShape.z;
    float depth = vShape.z - length(max(corner, 0.0)) - min(max(corner.x, corner.y), 0.0);
    float pixel = max(length(vec2(dFdx(depth), dFdy(depth))), 1e-4);
    float inside = smoothstep(0.0, pixel * 1.5 + vStyle.y, depth);

    float outline = clamp((vShape.w - depth) / pixel + 0.5, 0.0, 1.0) * step(1e-4, vShape.w);
    float dash = sin(atan(vPoint.x, vPoint.y) * vStyle.w) * vShape.x / max(vStyle.w, 1.0);
    outline *= vStyle.w > 0.0 ? clamp((dash + vShape.x * 0.4 / vStyle.w) / pixel + 0.5, 0.0, 1.0) : 1.0;

    // A disc fills from its centre, a bar from its near end.
    float ahead = vShape.z < vShape.y ? vPoint.y + vShape.y - vStyle.z * 2.0 * vShape.y
                                      : length(vPoint) - vStyle.z * vShape.x;
    float filled = clamp(-ahead / pixel, 0.0, 1.0);
    float rim = max(1.0 - depth / (vShape.w * 6.0 + 1e-4), 0.0);
    float fill = vStyle.x * (1.0 + rim * rim + filled * 1.3);
    oColor = vec4(vColor.rgb, 1.0) * vColor.a * inside * min(max(fill, outline), 1.0);
}
#endif
