// Only here so that the tests' precompiled headers are built as executable code.
int main() {
    return 0;
}
