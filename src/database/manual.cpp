/*
 * Writes the generated RTF manual to raiz/manual.doc, passing its characters to gravaarquivo as a
 * raw byte span.
 */
#include "database/manual.h"

#include <cstdint>
#include <span>

#include "database/arquivos.h"

namespace tarvello {

std::string gravamanual(const std::filesystem::path& raiz) {
    const std::string_view t = textomanualrtf();
    return gravaarquivo(
        raiz / kArquivoManual,
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(t.data()), t.size()));
}

}  // namespace tarvello
