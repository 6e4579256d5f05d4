// The library's native start entry lives here once the application delegate exists.
