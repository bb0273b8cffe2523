#include "cli/commands/chart_loader.h"

#include "chart/chart_module.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

namespace pl {

namespace {

// The module's places: beside the program, then where installing puts it.
TChartEntry loadEntry(std::string& error)
{
    std::error_code failure;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", failure);
    // Never the working directory: a module planted there would run as this program.
    if (failure) {
        error = "cannot find the program's own directory: " + failure.message();
        return nullptr;
    }
    const std::filesystem::path directory = program.parent_path();
    for (const std::filesystem::path& place :
         {directory / PL_CHART_MODULE_NAME,
          directory / PL_CHART_MODULE_DIR / PL_CHART_MODULE_NAME}) {
        // Kept loaded to the end of the process: Qt does not unload cleanly.
        void* module = ::dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (module == nullptr) {
            error = ::dlerror();
            continue;
        }
        if (void* entry = ::dlsym(module, ChartEntryName))
            return reinterpret_cast<TChartEntry>(entry);
        error = ::dlerror();
    }
    return nullptr;
}

} // namespace

std::string WriteChartFile(const TChart& chart, const std::string& path, TChartFormat format)
{
    std::string error;
    const TChartEntry entry = loadEntry(error);
    if (entry == nullptr)
        return "cannot draw charts: " + error;
    entry(chart, path, format, error);
    return error;
}

} // namespace pl
