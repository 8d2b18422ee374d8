// libFuzzer target: random and mutated drawing files through the section
// readers, then opened whole as the program opens them (see
// whole_file_drivers.h). Build with -DVOLTRANE_FUZZ=ON and clang; see the
// README.
#include "fuzz/drawing_fuzz_driver.h"
#include "fuzz/fuzz_main_window.h"
#include "fuzz/whole_file_drivers.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzzing::startFuzzedProgram(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static model::Drawing model;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    fuzzing::failIf(fuzzing::feedDrawingFile(bytes, model), "readers");
    fuzzing::failIf(fuzzing::openWholeDrawing(bytes), "whole drawing");
    return 0;
}
