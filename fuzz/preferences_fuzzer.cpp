// libFuzzer target: random preferences files read as at start-up and saved.
#include "fuzz/fuzz_main_window.h"
#include "fuzz/whole_file_drivers.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Runs once per process, before any input: the offscreen application, silent message boxes,
    // test folders and the loaded main window.
    fuzzing::startFuzzedProgram(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // A non-empty result names the broken check, such as preference lines fewer than their count.
    if (const std::string problem = fuzzing::readPreferencesFile(bytes); !problem.empty()) {
        std::fprintf(stderr, "preferences: %s\n", problem.c_str());
        // Aborting ends the run so that libFuzzer keeps this input.
        std::abort();
    }
    return 0;
}
