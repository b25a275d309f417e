// A ring that spreads from the dog, bends the picture and dies away.
#pragma blend opaque
uniform sampler2D _MainTex;
uniform vec4 _Params;             // xy: from the dog to the middle of the screen; z: reach; w: strength, from 1 to 0
uniform vec4 _Params2 = vec4(1);  // x: the screen's aspect

const float SCREEN_HEIGHTS_PER_REACH = 0.3;
const float RING_WIDTH = 0.12;
const float BEND = 0.05;

vec4 Shade() {
    vec2 stretch = vec2(_Params2.x, 1);
    vec2 fromDog = (uv - 0.5 + _Params.xy) * stretch;
    float away = max(length(fromDog), 0.0001);
    float ring = (1.0 - _Params.w) * _Params.z * SCREEN_HEIGHTS_PER_REACH;
    float across = clamp((away - ring) / RING_WIDTH, -1.0, 1.0);
    float push = across * (1.0 - across * across) * BEND * _Params.w;
    return Sample(_MainTex, uv - fromDog / away / stretch * push);
}
