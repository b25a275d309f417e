// The blurred game behind a menu. The tint's alpha is a brightness, and one half leaves it as it is.
#pragma blend opaque
uniform sampler2D _MainTex;
uniform vec4 _Color = vec4(1, 1, 1, 0.5);

vec4 Shade() {
    return vec4(Sample(_MainTex, uv).rgb * _Color.rgb * _Color.a * 2.0, 1);
}
