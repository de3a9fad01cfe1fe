/*
 * Dumps JSON as text, recuo spaces per level, non-ASCII left unescaped.
 */
#include "saidajson.h"

namespace tarvello::cli {

std::string textojson(const nlohmann::json& j, int recuo) {
    return j.dump(recuo, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace tarvello::cli
