// A tinted pane that mirrors the screen when reflections are on.
uniform sampler2D _MainTex;
uniform vec4 _Color = vec4(0.8, 0.93, 1, 0.35);
uniform float _Mirror = 0.5;

vec4 Shade() {
    vec4 glass = color * _Color;
    if (Has(_MainTex)) glass.rgb = mix(glass.rgb, Sample(_MainTex, uv).rgb, _Mirror);
    return glass;
}
