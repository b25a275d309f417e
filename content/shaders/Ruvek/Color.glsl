uniform vec4 _Color = vec4(1);

vec4 Shade() {
    return _Color;
}
