// An outline that appears as the mask's offset slides from (0, 1) to (0, 0). Without a mask it simply fades in.
uniform sampler2D _MainTex;
uniform sampler2D _MaskTex;
uniform vec4 _Color = vec4(1);

vec4 Shade() {
    float shown = Has(_MaskTex) ? Sample(_MaskTex, uv).a : 1.0 - Place(_MaskTex).w;
    return color * _Color * Sample(_MainTex, uv) * vec4(1, 1, 1, shown);
}
