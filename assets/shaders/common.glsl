// Comes before every shader. Light and fog are worked out for each vertex, so that a pixel costs next to nothing.
// Colours are in display space and premultiplied by alpha; light adds up as energy, which is their square.
precision highp float;

layout(std140) uniform View {
    mat4 uViewProjection;
    mat4 uShadowProjection;
    vec4 uEye;    // w: seconds
    vec4 uToSun;  // w: metres to a texel of the shadow map
    vec4 uToGlow;  // w: gloom
    vec4 uSkyLight;
    vec4 uGroundLight;
    vec4 uZenith;
    vec4 uMiddle;
    vec4 uHorizon;
    vec4 uGlow;  // a: strength
    vec4 uFog;   // Scale and offset over distance: of the haze, and of its close before the far plane.
};

// A faceted surface takes its light and fog from the last corner of each triangle, unmixed, so that its corners can be
// shared by the faces that meet there.
#ifdef FACETED
#define FACET flat
#else
#define FACET
#endif

float saturate(float x) { return clamp(x, 0.0, 1.0); }
float square(float x) { return x * x; }

// Also the colour of the fog, so that far things melt into whatever lies behind them.
vec3 skyColor(vec3 direction) {
    float low = square(1.0 - saturate(direction.y));
    float lowest = square(square(low));
    vec3 color = mix(mix(uZenith.rgb, uMiddle.rgb, low), uHorizon.rgb, lowest);
    float nearSun = square(square(0.5 + 0.5 * dot(direction, uToGlow.xyz)));
    return mix(color, uGlow.rgb, uGlow.a * nearSun * mix(0.6 * square(nearSun), 0.9, low * low));
}

float fogAmount(float range) {
    vec2 ramps = clamp(range * uFog.xz + uFog.yw, 0.0, 1.0);
    return mix(ramps.x * (0.6 + 0.4 * ramps.x), 1.0, ramps.y * ramps.y * (3.0 - 2.0 * ramps.y));
}

// A surface under light. Highlights roll off instead of burning out.
vec3 expose(vec3 albedo, vec3 energy) {
    const float kKnee = 0.8;
    const float kHeadroom = 0.3;
    vec3 color = albedo * sqrt(energy);
    vec3 excess = max(color - kKnee, 0.0);
    return color - excess * excess / (excess + kHeadroom);
}

// Puts a point just inside the far plane, behind everything else.
vec4 atInfinity(vec4 clip) { return vec4(clip.xy, clip.w * 0.9999999, clip.w); }
