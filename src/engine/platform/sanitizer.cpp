// Only in the sanitized build. The system's OpenGL driver and its compiler keep their caches in their own globals, so
// once unloaded they count as lost and the leak checker cannot even name them. Nothing is unloaded there, then, and
// what is really lost is still reported. The message bus library loses a little at exit; that is let be.
#if defined(__SANITIZE_ADDRESS__)

extern "C" int dlclose(void*) {
    return 0;
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

#endif
