// A ribbon with soft edges, whose u runs from 0 to 1 across it. With _Twist it shows _Strands for each unit of v.
uniform vec4 _Color = vec4(1, 1, 1, 1);
uniform float _Twist = 0.0;
uniform float _Strands = 1.0;

vec4 Shade() {
    float edge = clamp(min(uv.x, 1.0 - uv.x) / max(fwidth(uv.x), 0.0001) + 0.25, 0.0, 1.0);
    float strand = abs(fract(uv.y * _Strands + uv.x) * 2.0 - 1.0);
    float light = 1.0 - _Twist * smoothstep(0.45, 0.9, strand);
    return color * _Color * vec4(vec3(light), edge);
}
