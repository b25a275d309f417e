// An arc along a stroke: a white core in a halo of the vertex colour, with pulses that travel along v.
uniform vec4 _CoreColor = vec4(1, 1, 1, 1);
uniform float _Core = 0.28;

vec4 Shade() {
    float fromMiddle = abs(uv.x * 2.0 - 1.0);
    float width = _Core * (1.0 + 0.3 * sin(uv.y * 6.2832));
    float core = clamp((width - fromMiddle) / max(2.0 * fwidth(uv.x), 0.0001) + 0.5, 0.0, 1.0);
    float halo = 1.0 - smoothstep(0.3, 1.0, fromMiddle);
    return vec4(mix(color.rgb, _CoreColor.rgb, core), color.a * max(core, 0.85 * halo));
}
