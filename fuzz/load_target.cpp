// The save loader under a fuzzer: any bytes at all are read and checked as a save
// file. Nothing may crash, leak or reach undefined behaviour, a refusal must say where
// and what, and a file that is accepted must write back to a file that reads as the
// same game.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "core/tables.h"
#include "saves/save_format.h"

namespace {

// The game the bytes are read into: what a running game holds beside the file.
const zorv::GameState& Running() {
    static const zorv::GameState* game = [] {
        auto* s = new zorv::GameState;
        zorv::BuildNumberTables(*s);
        return s;
    }();
    return *game;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zorv;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto into = std::make_unique<GameState>(Running());
    std::optional<SaveFault> fault = ReadSaveText(text, *into);
    if (!fault) fault = CheckSavedGame(*into);
    if (fault) {
        if (fault->line < 0 || fault->line > SaveLines + 1 || fault->what.empty()) std::abort();
        return 0;
    }
    const std::string again = WriteSaveText(*into);
    auto back = std::make_unique<GameState>(Running());
    if (ReadSaveText(again, *back) || !(*back == *into)) std::abort();
    return 0;
}
