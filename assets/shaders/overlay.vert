layout(location = 0) in vec2 aPixel;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;

uniform vec4 uDraw[1];
#define PIXEL_SIZE uDraw[0].xy

out vec2 vUv;
out vec4 vColor;

void main() {
    gl_Position = vec4(aPixel * PIXEL_SIZE - 1.0, 0.0, 1.0);
    vUv = aUv;
    vColor = vec4(aColor.rgb * aColor.a, aColor.a);
}
