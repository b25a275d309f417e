// A plain copy.
#pragma blend opaque
uniform sampler2D _MainTex;

vec4 Shade() {
    return Sample(_MainTex, uv);
}
