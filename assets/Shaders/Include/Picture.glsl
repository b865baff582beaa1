// Reads a camera's picture. With SMOOTH it was drawn with one sample a pixel, and is blurred along its edges.
uniform sampler2D uSource;
uniform vec2 uPixelSize;

vec4 Sample(vec2 uv) { return textureLod(uSource, uv, 0.0); }

#ifdef SMOOTH
float Luma(vec4 color) { return dot(color.rgb, vec3(0.35, 0.5, 0.15)); }

vec4 Picture(vec2 uv) {
    vec3 corner = vec3(uPixelSize, -uPixelSize.y) * 0.5;
    vec4 around = vec4(Luma(Sample(uv + corner.xy)), Luma(Sample(uv - corner.xy)), Luma(Sample(uv + corner.xz)),
                       Luma(Sample(uv - corner.xz)));
    vec2 slopes = around.xz - around.yw;
    vec2 along = vec2(slopes.y - slopes.x, slopes.y + slopes.x);
    // Where there is no edge, both reads land on the pixel itself.
    along *= uPixelSize * 0.8 / (length(along) + 0.012);
    return (Sample(uv + along) + Sample(uv - along)) * 0.5;
}
#else
vec4 Picture(vec2 uv) { return Sample(uv); }
#endif
