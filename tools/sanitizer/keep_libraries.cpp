// Linked into sanitizer builds only. Once the graphics driver is unloaded, all that its globals point at looks leaked.
extern "C" int dlclose(void*) { return 0; }
