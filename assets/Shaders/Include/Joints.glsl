// Every joint of every instance has three texels in uJoints: the rows of its local-to-world matrix.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;   // alpha: glow
layout(location = 3) in vec2 aIds;     // joint, swatch
layout(location = 4) in vec2 iSetting; // first joint, share of sunlight
layout(location = 5) in vec4 iTint;
layout(location = 6) in vec4 iFlash;   // alpha: strength
layout(location = 7) in vec4 iLamps;   // share of each lamp

uniform highp sampler2D uJoints;
uniform mat4 uViewProjection;

mat3x4 JointRows() {
    int joint = int(iSetting.x + aIds.x * 255.0 + 0.5);
    ivec2 at = ivec2((joint & 127) * 3, joint >> 7);
    return mat3x4(texelFetch(uJoints, at, 0), texelFetch(uJoints, at + ivec2(1, 0), 0),
                  texelFetch(uJoints, at + ivec2(2, 0), 0));
}
