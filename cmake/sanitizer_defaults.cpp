// Linked into every program of a sanitizer build, so that the leak report is about our code alone.

// Fontconfig keeps its configuration behind offsets, which the leak checker cannot follow. Cairo loses a
// block of its own inside the rendering of some drawings.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\nleak:libcairo.so\n";
}

extern "C" const char* __lsan_default_options() {
  return "print_suppressions=0";
}

// The GL driver stays loaded. Unloading it would turn what its globals point to into leaks without a stack.
extern "C" int dlclose(void*) noexcept {
  return 0;
}
