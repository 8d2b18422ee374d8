// libFuzzer target: a random user-symbol definition loaded from its library
// and drawn on the canvas, as the cursor preview and placed (see
// user_symbol_driver.h).
#include "fuzz/fuzz_main_window.h"
#include "fuzz/user_symbol_driver.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzzing::startFuzzedProgram(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    fuzzing::failIf(fuzzing::drawFuzzedUserSymbol(bytes), "user symbol");
    return 0;
}
