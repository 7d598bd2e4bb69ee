// Linked into every program of a sanitizer build, so that the leak report is about our code alone.

// Fontconfig keeps its configuration behind offsets, which the leak checker cannot follow. Cairo loses a
// block of its own inside the rendering of some drawings. D-Bus, which SDL opens with a window on an X
// display, keeps a block of its own for the life of the process.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\nleak:libcairo.so\nleak:libdbus-1.so\n";
}

// GCC 12's address sanitizer guesses where a thread's dynamic TLS block begins from its address, and a block
// that a newer glibc allocates 16 bytes past a page boundary sends the leak checker off to scan a wild range.
// Such blocks sit in the heap, where the leak checker finds them through the thread's vector anyway.
extern "C" const char* __asan_default_options() {
  return "intercept_tls_get_addr=0";
}

extern "C" const char* __lsan_default_options() {
  return "print_suppressions=0";
}

// The GL driver stays loaded. Unloading it would turn what its globals point to into leaks without a stack.
extern "C" int dlclose(void*) noexcept {
  return 0;
}
