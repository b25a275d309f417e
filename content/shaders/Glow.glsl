// Light that brightens what lies behind it.
#pragma blend add
uniform sampler2D _MainTex;
uniform vec4 _Color = vec4(1);

vec4 Shade() {
    return color * _Color * Sample(_MainTex, uv);
}
