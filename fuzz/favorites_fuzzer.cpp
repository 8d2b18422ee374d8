// libFuzzer target: random favourite-folder lists read, saved and read again.
#include "fuzz/fuzz_main_window.h"
#include "fuzz/whole_file_drivers.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzzing::startFuzzedProgram(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    fuzzing::failIf(fuzzing::readFavoriteFoldersFile(bytes), "favourite folders");
    return 0;
}
