// Shows only a soft disc of what it draws, in the middle of the texture's place.
vec4 Shade() {
    return color * vec4(1, 1, 1, 1.0 - smoothstep(0.3, 0.5, length(uv - 0.5)));
}
