layout(location = 0) in vec3 aDirection;
out vec4 vColor;

void main() {
    gl_Position = atInfinity(uViewProjection * vec4(aDirection, 0.0));
    vColor = vec4(skyColor(aDirection), 1.0);
}
