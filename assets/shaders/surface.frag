FACET in vec4 vColor;
out vec4 oColor;

#ifdef TEXTURED
uniform sampler2D uTexture;
in vec2 vUv;
FACET in vec3 vHaze;
#endif

#ifdef SHADOWED
uniform highp sampler2DShadow uShadowMap;
FACET in vec3 vSunlight;
in vec3 vShadow;
#ifdef FACETED
flat in vec3 vShadowLift;
#endif

float sunShare() {
#ifdef FACETED
    vec3 at = vShadow + vShadowLift;
#else
    vec3 at = vShadow;
#endif
    // Shadows fade towards the walls of their volume.
    vec3 reach = abs(at - 0.5);
    float fade = saturate(max(reach.x, max(reach.y, reach.z)) * 8.0 - 3.0);
#ifdef SOFT_SHADOWS
    // Four filtered taps half a texel apart turn the map's staircase into a slope two texels wide.
    vec2 spread = 0.5 / vec2(textureSize(uShadowMap, 0));
    float lit = 0.25 * (texture(uShadowMap, at + vec3(-spread.x, -spread.y, 0.0)) +
                        texture(uShadowMap, at + vec3(spread.x, -spread.y, 0.0)) +
                        texture(uShadowMap, at + vec3(-spread.x, spread.y, 0.0)) +
                        texture(uShadowMap, at + vec3(spread.x, spread.y, 0.0)));
#else
    float lit = texture(uShadowMap, at);
#endif
    return max(lit, fade);
}
#endif

void main() {
    vec4 color = vColor;
#ifdef SHADOWED
    color.rgb += vSunlight * sunShare();
#endif
#ifdef TEXTURED
    vec4 texel = texture(uTexture, vUv);
    color = color * texel + vec4(vHaze * texel.a, 0.0);
#endif
    oColor = color;
}
