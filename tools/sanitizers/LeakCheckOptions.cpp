// Linked into sanitized test programs and the host: the leak checker reads the repository's
// suppression file (Mesa's own allocations only) without anyone setting LSAN_OPTIONS.
// intercept_tls_get_addr=0: the checker's guess of where a dynamic TLS block lies does not know
// this glibc's blocks (Mesa's driver has one); depending on the heap's layout it records a wild
// range, and its scan at exit then crashes. Those blocks hold no pointers of ours.
extern "C" const char* __lsan_default_options() {
    return "suppressions=" ENG_LSAN_SUPPRESSIONS ":intercept_tls_get_addr=0";
}
