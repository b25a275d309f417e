// Pass 0 blurs across and pass 1 up and down.
#pragma blend opaque
#pragma passes 2
uniform sampler2D _MainTex;
uniform float _Radius;  // as a fraction of the picture

vec4 Shade() {
    vec2 apart = PASS == 0 ? vec2(_Radius, 0) : vec2(0, _Radius);
    return 0.25 * Sample(_MainTex, uv - apart) + 0.5 * Sample(_MainTex, uv) + 0.25 * Sample(_MainTex, uv + apart);
}
