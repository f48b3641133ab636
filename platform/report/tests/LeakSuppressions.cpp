// Font caches that fontconfig keeps for the life of the process are not leaks of this program;
// the sanitizer build's leak check is told so.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
