#pragma once
// The player's manual that lies in the data folder beside the world, as the welcome message
// promises: an RTF document word processors open, made from the manual's source when the
// program is built.
#include <filesystem>
#include <string>
#include <string_view>

namespace tarvello {

inline constexpr const char* kArquivoManual = "manual.doc";

// The manual as an RTF document (generated source).
std::string_view textomanualrtf();

// Writes raiz/manual.doc, replacing an older one. Empty text on success, else the error.
std::string gravamanual(const std::filesystem::path& raiz);

}  // namespace tarvello
