// Linked into sanitized test programs and the host: the leak checker reads the repository's
// suppression file (Mesa's own allocations only) without anyone setting LSAN_OPTIONS.
extern "C" const char* __lsan_default_options() { return "suppressions=" ENG_LSAN_SUPPRESSIONS; }
