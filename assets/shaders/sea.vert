layout(location = 0) in vec3 aPosition;

uniform vec4 uDraw[3];
#define DEEP uDraw[0].rgb
#define LEVEL uDraw[0].w
#define SHALLOW uDraw[1].rgb
#define RADIUS uDraw[1].w
#define SUN_ENERGY uDraw[2].rgb

out vec3 vTrough;
out vec3 vSwell;  // What a swell and a crest add to the trough's colour.
out vec3 vCrest;
out vec2 vUv;

void main() {
    const float kTileMetres = 150.0;
    vec3 position = vec3(uEye.x, LEVEL, uEye.z) + aPosition * RADIUS;
    gl_Position = uViewProjection * vec4(position, 1.0);
    float range = length(position - uEye.xyz) + 1e-4;
    vec3 sight = (position - uEye.xyz) / range;
    vec3 mirrored = vec3(sight.x, abs(sight.y), sight.z);

    vec3 energy = uSkyLight.rgb + SUN_ENERGY * saturate(uToSun.y);
    vec3 water = expose(DEEP, energy);
    float grazing = square(square(1.0 - mirrored.y));
    vec3 reflection = skyColor(normalize(mirrored + vec3(0.0, 0.15, 0.0)));
    float glitter = square(square(square(square(saturate(dot(mirrored, uToSun.xyz))))));
    float fog = fogAmount(range);

    vTrough = mix(mix(water, reflection, 0.1 + 0.65 * grazing), skyColor(sight), fog);
    vSwell = ((expose(SHALLOW, energy) - water) * 0.4 + sqrt(SUN_ENERGY) * (0.45 * glitter)) * (1.0 - fog);
    vCrest = sqrt(SUN_ENERGY) * (0.12 + glitter) * (1.0 - fog);
    vUv = position.xz / kTileMetres + fract(uEye.w * vec2(0.003, 0.008));
}
