// Every instance has a record in uJoints, three texels for each of its slots: its settings (tint, flash, and which
// lights reach it), then the rows of each joint's local-to-world matrix.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;   // alpha: glow
layout(location = 3) in vec2 aIds;     // joint, swatch
layout(location = 4) in float aRecord; // the first slot of its instance's record

uniform highp sampler2D uJoints;
uniform mat4 uViewProjection;

vec4 RecordTexel(int slot, int row) { return texelFetch(uJoints, ivec2((slot & 127) * 3 + row, slot >> 7), 0); }

mat3x4 JointRows() {
    int joint = int(aRecord + aIds.x * 255.0 + 0.5) + 1;
    return mat3x4(RecordTexel(joint, 0), RecordTexel(joint, 1), RecordTexel(joint, 2));
}
