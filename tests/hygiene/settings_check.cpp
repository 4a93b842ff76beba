// Run before and after the Windows tests in their shared Wine prefix. "clear" removes the
// program's settings and the tests' own keys that an earlier, interrupted run left behind (and
// names them), so that every run starts from the program's defaults; "check" fails, naming
// them, when any of them is there after the tests: a test wrote settings it did not put back.
//
// Checked: the program's company key for the user and the machine, the per-test company keys
// (HKCU\Software\CurvioTest-..., CurvioSettingsTest-...) and the per-test file types below
// HKEY_CLASSES_ROOT. The document type the program registers at every start (".cvd",
// "Curvio.Document") is declared as the one thing the tests leave: any start of the program
// writes it again.
#include "registry_tree.h"

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

using curvio::test::DeleteRegistryTree;
using curvio::test::DescribeRegistryTree;
using curvio::test::ReadRegistryTree;

struct Place {
    HKEY root;
    const char* rootName;
    const char* parent;              // the key whose subkeys are looked at
    std::vector<const char*> starts; // names (without case) that belong to the program or tests
};

const Place kPlaces[] = {
    {HKEY_CURRENT_USER, "HKCU", "Software", {"Curvio"}},
    {HKEY_LOCAL_MACHINE, "HKLM", "Software", {"Curvio"}},
    {HKEY_CLASSES_ROOT, "HKCR", "", {"CurvioTest.", ".crvt-"}},
};

bool Belongs(const std::string& name, const Place& place) {
    for (const char* start : place.starts) {
        const size_t length = std::strlen(start);
        if (name.size() >= length && _strnicmp(name.c_str(), start, length) == 0)
            return true;
    }
    return false;
}

// The keys found, as "ROOT\path".
std::vector<std::pair<const Place*, std::string>> FindKeys() {
    std::vector<std::pair<const Place*, std::string>> found;
    for (const Place& place : kPlaces) {
        const auto parent = ReadRegistryTree(place.root, place.parent);
        if (!parent)
            continue;
        for (const curvio::test::RegistryTree& key : parent->keys)
            if (Belongs(key.name, place))
                found.push_back({&place, std::string(place.parent).empty()
                                             ? key.name
                                             : std::string(place.parent) + "\\" + key.name});
    }
    return found;
}

void Describe(const Place& place, const std::string& path) {
    const auto tree = ReadRegistryTree(place.root, path);
    if (!tree) {
        std::printf("  %s\\%s\n", place.rootName, path.c_str());
        return;
    }
    for (const std::string& line :
         DescribeRegistryTree(*tree, std::string(place.rootName) + "\\" + path))
        std::printf("  %s\n", line.c_str());
}

int Clear() {
    int failed = 0;
    for (const auto& [place, path] : FindKeys()) {
        std::printf("removing what an earlier run left:\n");
        Describe(*place, path);
        if (!DeleteRegistryTree(place->root, path)) {
            std::printf("  cannot remove %s\\%s\n", place->rootName, path.c_str());
            failed = 1;
        }
    }
    return failed;
}

int Check() {
    const auto found = FindKeys();
    for (const auto& [place, path] : found) {
        std::printf("left behind by a test:\n");
        Describe(*place, path);
    }
    if (!found.empty())
        return 1;
    std::printf("no settings left behind\n");
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::string mode = argc == 2 ? argv[1] : "";
    if (mode == "clear")
        return Clear();
    if (mode == "check")
        return Check();
    std::fprintf(stderr, "usage: settings_check clear|check\n");
    return 2;
}
