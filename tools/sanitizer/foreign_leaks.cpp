// Linked into sanitizer builds only, so that the leak checker reports the game's leaks and not those of the desktop.

/// Once the graphics driver is unloaded, all that its globals point at looks leaked.
extern "C" int dlclose(void*) { return 0; }

extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1\n"; }
