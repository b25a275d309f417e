// Water and lava. uv.y runs from 0 at the bottom to 1 at the surface, where the vertex alpha lets the reflection in.
uniform sampler2D _Reflection;
uniform vec4 _Color = vec4(0.35, 0.72, 0.85, 0.7);
uniform vec4 _DeepColor = vec4(0.12, 0.33, 0.58, 0.9);
uniform vec4 _CrestColor = vec4(0.9, 0.98, 1, 0.9);
uniform float _Layers = 0.14;
uniform float _CrestPixels = 4;
uniform float _Mirror = 0.35;

vec4 Shade() {
    vec4 water = mix(_DeepColor, _Color, uv.y * uv.y);
    float pixel = max(fwidth(uv.y), 0.000001);

    // Two paler sheets under the crest, each following the waves a little less.
    vec2 sheets = clamp((uv.y - vec2(0.94, 0.86)) / pixel, 0.0, 1.0);
    water.rgb = mix(water.rgb, _CrestColor.rgb, _Layers * (sheets.x + sheets.y));
    if (Has(_Reflection)) {
        vec4 mirrored = Sample(_Reflection, uv2);
        water = mix(water, vec4(mirrored.rgb, 1.0), _Mirror * color.a * mirrored.a);
    }

    float pixelsDown = (1.0 - uv.y) / pixel;
    water = mix(_CrestColor, water, clamp(pixelsDown - _CrestPixels, 0.0, 1.0));
    water.a *= clamp(pixelsDown, 0.0, 1.0);
    return water;
}
