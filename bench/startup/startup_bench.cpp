// Start-up of the program under Wine beside the bound, a program that only opens one window:
// both are started the same way, alternately, until their main window is up and idle, and the
// medians are printed with their ratio. Aim: the program within 1.5x of the bound.
//
// startup_bench <curvio.exe> <crvres.dll> <startup_window.exe> [runs]
//
// The program runs with no tip dialog and no new document at start-up: its settings are set so
// for the runs and put back as they were afterwards.
#include "core/settings/general_options.h"
#include "framework/system/registry_profile.h"
#include "resources/resource_ids.h"
#include "settings_snapshot.h"
#include "startup_runs.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr unsigned kTimeoutMs = 20000;

std::string ResourceText(HMODULE module, UINT id) {
    char text[256] = {};
    const int length = LoadStringA(module, id, text, sizeof text);
    return std::string(text, length > 0 ? static_cast<std::size_t>(length) : 0);
}

std::string Quoted(const std::string& path) {
    return "\"" + path + "\"";
}

double Median(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: startup_bench <curvio.exe> <crvres.dll> "
                             "<startup_window.exe> [runs]\n");
        return 2;
    }
    const std::string curvio = argv[1];
    const std::string bound = argv[3];
    const int runs = argc > 4 ? std::max(1, std::atoi(argv[4])) : 10;

    HMODULE resources = LoadLibraryExA(argv[2], nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (!resources) {
        std::fprintf(stderr, "startup_bench: cannot open %s\n", argv[2]);
        return 1;
    }
    const std::string company = ResourceText(resources, IDS_REGISTRY_KEY);
    const std::string section = ResourceText(resources, IDS_SETTINGS_SECTION);
    const std::string optionsName = ResourceText(resources, IDS_GENERAL_OPTIONS);
    FreeLibrary(resources);
    if (company.empty() || section.empty() || optionsName.empty()) {
        std::fprintf(stderr, "startup_bench: the resource module lacks the settings names\n");
        return 1;
    }

    const SettingsSnapshot snapshot("Software\\" + company);
    if (!snapshot.Taken()) {
        std::fprintf(stderr, "startup_bench: cannot keep the program's settings aside\n");
        return 1;
    }
    curvio::GeneralOptions options;
    options.m_bTipsAtStartup = false;
    options.m_bNewDocAtStartup = false;
    const auto bytes = options.ToBytes();
    CRegistryProfile profile(company, "curvio");
    if (!profile.WriteProfileBinary(section, optionsName, {bytes.begin(), bytes.end()})) {
        std::fprintf(stderr, "startup_bench: cannot store the start-up options\n");
        return 1;
    }

    // One start of each first, not counted: it loads what later starts find in the caches.
    std::vector<double> curvioTimes;
    std::vector<double> boundTimes;
    for (int i = 0; i <= runs; ++i) {
        for (const auto& [commandLine, times] :
             {std::pair{Quoted(curvio), &curvioTimes}, std::pair{Quoted(bound), &boundTimes}}) {
            const StartupRun run = TimeStartToIdleWindow(commandLine, kTimeoutMs);
            if (!run.milliseconds) {
                std::fprintf(stderr, "startup_bench: %s\n", run.error.c_str());
                return 1;
            }
            if (i > 0)
                times->push_back(*run.milliseconds);
        }
    }
    const double curvioMs = Median(curvioTimes);
    const double boundMs = Median(boundTimes);
    std::printf("curvio_ms=%.1f window_ms=%.1f ratio=%.2f runs=%d\n", curvioMs, boundMs,
                curvioMs / boundMs, runs);
    return 0;
}
