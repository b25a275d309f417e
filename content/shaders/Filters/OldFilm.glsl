// Faded to one tone, with dark corners.
#pragma blend opaque
uniform sampler2D _MainTex;
uniform vec4 _Color = vec4(1.08, 0.96, 0.78, 0.75);  // the tone, and how far the picture fades to it
uniform float _Corners = 0.8;

vec4 Shade() {
    vec3 picture = Sample(_MainTex, uv).rgb;
    vec3 toned = dot(picture, vec3(0.3, 0.59, 0.11)) * _Color.rgb;
    vec2 fromMiddle = uv - 0.5;
    return vec4(mix(picture, toned, _Color.a) * (1.0 - _Corners * dot(fromMiddle, fromMiddle)), 1);
}
