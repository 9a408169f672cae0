layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec3 aOrigin;
layout(location = 5) in vec4 aRotation;
layout(location = 6) in vec3 aScale;
layout(location = 7) in vec4 aTint;

uniform vec4 uDraw[16];
#define EMISSION uDraw[0].rgb
#define SWAY uDraw[0].w
#define SUN_ENERGY uDraw[1].rgb
#define LAMP_COUNT int(uDraw[1].w)
#define RIM uDraw[2].x
#define GLOSS uDraw[2].y
#define SCROLLED uDraw[2].zw
#define OPAQUE uDraw[3].x
#define COVERS uDraw[3].y
#define FOGGED uDraw[3].z
#define TWO_SIDED uDraw[3].w
#define LAMP_PLACE(i) uDraw[4 + 2 * i]
#define LAMP_ENERGY(i) uDraw[5 + 2 * i]

vec3 rotate(vec3 v) { return v + 2.0 * cross(aRotation.xyz, cross(aRotation.xyz, v) + aRotation.w * v); }

vec3 worldPosition() {
    vec3 local = aPosition * aScale;
    // A smoothed zigzag is as good a gust as a sine, and cheaper.
    vec2 gust = abs(fract(uEye.w * vec2(0.27, 0.19) + dot(aOrigin.xz, vec2(0.021, 0.013))) * 2.0 - 1.0);
    gust = gust * gust * (6.0 - 4.0 * gust) - 1.0;
    return aOrigin + rotate(local) + vec3(gust.x, 0.0, 0.6 * gust.y) * (SWAY * max(local.y, 0.0));
}

#ifdef DEPTH_ONLY

void main() { gl_Position = uShadowProjection * vec4(worldPosition(), 1.0); }

#else

FACET out vec4 vColor;
#ifdef SHADOWED
FACET out vec3 vSunlight;  // What the sun adds where it reaches.
out vec3 vShadow;
#ifdef FACETED
// Off the face, along its normal: its corners would each be lifted along another face's.
flat out vec3 vShadowLift;
#endif
#endif
#ifdef TEXTURED
out vec2 vUv;
FACET out vec3 vHaze;
#endif

// At night and in a storm, colours give way to a dim blue. The eye in the dark sees little red, so warm colours darken
// while white and blue hold up, and each keeps something of its own hue: sand stays sand and snow stays snow.
vec3 inGloom(vec3 albedo) {
    float seen = dot(albedo, vec3(0.3, 0.55, 0.15)) + 1e-3;
    float inTheDark = dot(albedo, vec3(0.03, 0.42, 0.55));
    vec3 dim = inTheDark * mix(vec3(0.5, 0.68, 1.1), albedo / seen, 0.5);
    return mix(albedo, dim, uToGlow.w) * mix(1.0, min(inTheDark / seen, 1.0), saturate(2.0 * uToGlow.w));
}

vec3 lampEnergy(vec3 position, vec3 normal) {
    vec3 energy = vec3(0.0);
#ifdef LAMPS
    for (int i = 0; i < LAMP_COUNT; ++i) {
        vec4 place = LAMP_PLACE(i);
        vec4 lamp = LAMP_ENERGY(i);
        vec3 toLamp = place.xyz - position * place.w;
        float squared = dot(toLamp, toLamp) + 1e-4;
        float facing = mix(dot(normal, toLamp) * inversesqrt(squared), 1.0, 0.3 * place.w);
        energy += lamp.rgb * (saturate(facing) * square(saturate(1.0 - squared * lamp.a)));
    }
#endif
    return energy;
}

void main() {
    vec3 position = worldPosition();
    gl_Position = uViewProjection * vec4(position, 1.0);
    float range = length(position - uEye.xyz) + 1e-4;
    vec3 sight = (position - uEye.xyz) / range;

    vec3 albedo = aColor.rgb * aTint.rgb;
    vec3 shaded = albedo;
    vec3 sunlit = albedo;
#ifdef LIT
    vec3 normal = normalize(rotate(aNormal * aScale.yzx * aScale.zxy) * sign(aScale.x * aScale.y * aScale.z));
    // A thin solid shows whichever side is turned to the eye, and the sun glows through it.
    float thin = TWO_SIDED * OPAQUE;
    if (thin * dot(normal, sight) > 0.0) normal = -normal;
    float facing = dot(normal, uToSun.xyz);
    float sun = max(facing, -0.55 * thin * facing);
    // More than the cosine gives, so that a low sun still gilds the ground.
    sun *= 1.45 - 0.5 * sun;

    // The shade is brighter on the sun's side too, which keeps shapes readable within it.
    vec3 ambient = mix(uGroundLight.rgb, uSkyLight.rgb, 0.5 + 0.5 * normal.y) * (1.0 + 0.18 * facing);
    ambient += lampEnergy(position, normal);
    // A veil of the sky's colour cools the shade even on sand, which has little blue to give back.
    vec3 seen = inGloom(albedo);
    shaded = expose(seen, ambient) + uSkyLight.rgb * vec3(0.06, 0.0, 0.26) * (1.0 - albedo) * albedo.g;
    sunlit = mix(shaded, expose(seen, ambient + SUN_ENERGY * sun), saturate(8.0 * sun));
#ifdef SHINY
    float edge = 1.0 - abs(dot(normal, sight));
    vec3 rim = sqrt(uSkyLight.rgb + 0.5 * SUN_ENERGY) * (0.25 + 0.6 * albedo) * (RIM * edge * edge * edge);
    float highlight = square(square(square(saturate(dot(reflect(sight, normal), uToSun.xyz)))));
    shaded += rim;
    sunlit += rim + SUN_ENERGY * (0.5 * GLOSS * highlight * saturate(4.0 * facing));
#endif
    float glow = OPAQUE * (1.0 - aColor.a);
    shaded = mix(shaded, albedo, glow);
    sunlit = mix(sunlit, albedo, glow);
#endif

#ifdef AT_INFINITY
    gl_Position = atInfinity(gl_Position);
    float fog = 0.0;
#else
    float fog = FOGGED * fogAmount(range);
#endif
    float alpha = mix(saturate(aColor.a * aTint.a), 1.0, OPAQUE);
    float shown = alpha * (1.0 - fog);
    vec3 haze = skyColor(sight) * (fog * alpha * COVERS) + EMISSION * shown;

#ifdef SHADOWED
    vColor = vec4(shaded * shown, alpha * COVERS);
    vSunlight = (sunlit - shaded) * shown;
    // Lifted off the surface, so that it does not shadow itself.
    vec3 offSurface = normal * ((facing < 0.0 ? -1.8 : 1.8) * uToSun.w);
    vec3 towardsSun = position + uToSun.xyz * uToSun.w;
#ifdef FACETED
    vShadow = (uShadowProjection * vec4(towardsSun, 1.0)).xyz * 0.5 + 0.5;
    vShadowLift = (uShadowProjection * vec4(offSurface, 0.0)).xyz * 0.5;
#else
    vShadow = (uShadowProjection * vec4(towardsSun + offSurface, 1.0)).xyz * 0.5 + 0.5;
#endif
#else
    vColor = vec4(sunlit * shown, alpha * COVERS);
#endif
#ifdef TEXTURED
    vUv = aUv + SCROLLED;
    vHaze = haze;
#else
    vColor.rgb += haze;
#endif
}

#endif
