// A tinted pane that mirrors the screen when reflections are on.
uniform sampler2D _MainTex;
uniform vec4 _Color = vec4(0.8, 0.93, 1, 0.35);
uniform float _Mirror = 0.5;

vec4 Shade() {
    vec4 glass = color * _Color;
    // A picture just made stays clear until a frame has been drawn into it.
    if (Has(_MainTex)) {
        vec4 mirrored = Sample(_MainTex, uv);
        glass.rgb = mix(glass.rgb, mirrored.rgb, _Mirror * mirrored.a);
    }
    return glass;
}
