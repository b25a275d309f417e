// The vertex colours, without the cost of blending.
#pragma blend opaque

vec4 Shade() {
    return vec4(color.rgb, 1);
}
