// libFuzzer target: a random help topics file read, loaded into the help
// window and written back (see help_file_driver.h).
#include "fuzz/fuzz_main_window.h"
#include "fuzz/help_file_driver.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzzing::startFuzzedProgram(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    fuzzing::failIf(fuzzing::roundTripHelpFile(bytes, fuzzing::helpWindow()), "help file");
    return 0;
}
