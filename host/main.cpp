// The desktop host: plays the Java activity's part.
int main() { return 0; }
