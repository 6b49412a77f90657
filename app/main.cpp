#include <cstdio>
#include <cstring>

// Placeholder until the main loop lands.
int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            std::puts("usage: game [--headless] [--seconds S] [--screenshot PATH]");
            return 0;
        }
    }
    return 0;
}
