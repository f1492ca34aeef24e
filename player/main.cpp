#include <cstdio>
int main() {
    std::puts("ternwick");
    return 0;
}
