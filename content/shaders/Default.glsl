// Whatever has no material of its own: the vertex colours, times the texture if there is one.
#pragma solid
uniform sampler2D _MainTex;
uniform vec4 _Color = vec4(1);

vec4 Shade() {
    return color * _Color * Sample(_MainTex, uv);
}
