#pragma once
// The headless tool's JSON text. Names and warnings may carry bytes that are not UTF-8 (a file
// name on disk, a value typed into the options file); they are printed as U+FFFD instead of
// failing the whole output, and the warning that carries them already names its file.
#include <string>

#include <nlohmann/json.hpp>

namespace tarvello::cli {

std::string textojson(const nlohmann::json& j, int recuo);

}  // namespace tarvello::cli
