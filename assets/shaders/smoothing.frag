uniform sampler2D uTexture;
uniform vec4 uDraw[1];
#define PIXEL_SIZE uDraw[0].xy

out vec4 oColor;

float brightness(vec2 offset) {
    return dot(texelFetch(uTexture, ivec2(clamp(gl_FragCoord.xy + offset, vec2(0.0), 1.0 / PIXEL_SIZE - 1.0)), 0).rgb,
               vec3(0.35, 0.5, 0.15));
}

void main() {
    float rising = brightness(vec2(1.0, 1.0)) - brightness(vec2(-1.0, -1.0));
    float falling = brightness(vec2(1.0, -1.0)) - brightness(vec2(-1.0, 1.0));
    vec2 edge = vec2(falling - rising, rising + falling);

    // The nearer an edge is to level or upright, the longer its steps, and the farther the blur must reach along it.
    vec2 size = abs(edge);
    float longer = max(size.x, size.y);
    vec2 reach = edge / (0.55 * longer + 2.0 * min(size.x, size.y) + 0.06) * 0.75 * PIXEL_SIZE;
    vec2 uv = gl_FragCoord.xy * PIXEL_SIZE;
    oColor = 0.5 * (textureLod(uTexture, uv + reach, 0.0) + textureLod(uTexture, uv - reach, 0.0));
}
