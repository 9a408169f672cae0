uniform sampler2D uTexture;
in vec3 vTrough;
in vec3 vSwell;
in vec3 vCrest;
in vec2 vUv;
out vec4 oColor;

void main() {
    vec2 ripple = texture(uTexture, vUv).rg;
    oColor = vec4(vTrough + vSwell * ripple.x + vCrest * ripple.y, 1.0);
}
