// The address sanitizer's options for every program of a build with it: the game, its tools and the
// tests, however they are started. ASAN_OPTIONS still has its say, over the keys it names.
//
// intercept_tls_get_addr=0: the sanitizer runtime of GCC 12 (and of LLVM up to 16) takes any block of
// thread-local storage that starts 16 bytes past a page for one that an old C library laid out behind
// a header, and reads the block's bounds from whatever lies in front of it. The leak check at exit
// then scans that made-up range and crashes now and then. Without the hook on __tls_get_addr, the
// runtime no longer follows the blocks that libraries loaded later get; leaks are still looked for
// everywhere else, in the heap, the stacks, the globals and the threads' own storage.
extern "C" const char* __asan_default_options();

extern "C" __attribute__((used, visibility("default"))) const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
