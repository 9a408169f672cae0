in vec4 vColor;
out vec4 oColor;

#ifdef TEXTURED
uniform sampler2D uTexture;
in vec2 vUv;
in vec3 vHaze;
#endif

#ifdef SHADOWED
uniform highp sampler2DShadow uShadowMap;
in vec3 vSunlight;
in vec3 vShadow;

float sunShare() {
    // Shadows fade towards the walls of their volume.
    vec3 reach = abs(vShadow - 0.5);
    float fade = saturate(max(reach.x, max(reach.y, reach.z)) * 8.0 - 3.0);
    return max(texture(uShadowMap, vShadow), fade);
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
