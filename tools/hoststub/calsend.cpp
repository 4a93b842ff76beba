// calsend: sends a CAL program to the running host over DDE, as Curvio does.
//   calsend [--busy-check] FILE      executes the program in FILE ("-" reads standard input)
// With --busy-check it first requests the busy item and sends nothing when the host says "Y".
// Exit codes: 0 sent, 1 the host is busy, 2 bad arguments or unreadable file, 3 DDE failure.
#include "dde_client.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>

int main(int argc, char** argv) {
    bool busyCheck = false;
    const char* path = nullptr;
    int files = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--busy-check") == 0) {
            busyCheck = true;
        } else {
            path = argv[i];
            ++files;
        }
    }
    if (files != 1) {
        std::fprintf(stderr, "usage: calsend [--busy-check] FILE\n");
        return 2;
    }
    std::string program;
    if (std::strcmp(path, "-") == 0) {
        program.assign(std::istreambuf_iterator<char>(std::cin), {});
    } else {
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "calsend: cannot read %s\n", path);
            return 2;
        }
        std::ostringstream text;
        text << in.rdbuf();
        program = text.str();
    }
    curvio::stub::DdeClient client;
    if (const UINT error = client.Connect(5000)) {
        std::fprintf(stderr, "calsend: the host does not answer (DDE error %u)\n", error);
        return 3;
    }
    if (busyCheck) {
        std::string reply;
        if (const UINT error = client.Request("CalBusy", reply)) {
            std::fprintf(stderr, "calsend: the busy request failed (DDE error %u)\n", error);
            return 3;
        }
        if (!reply.empty() && (reply[0] == 'Y' || reply[0] == 'y')) {
            std::fprintf(stderr, "calsend: the host is busy\n");
            return 1;
        }
    }
    if (const UINT error = client.Execute(program)) {
        std::fprintf(stderr, "calsend: the host did not take the program (DDE error %u)\n", error);
        return 3;
    }
    return 0;
}
