#pragma once
// A stored match report as the headless tool prints it, shared by "simular" and "relatorio".
#include <cstddef>
#include <map>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

namespace tarvello {
struct Mundo;
struct TPartida;
}  // namespace tarvello

namespace tarvello::cli {

// The season's reports by match and their event counts, so that printing every match of a
// season does not search the whole report and event tables once per match. Kept up to date by
// `atualiza`, which reads only what was archived since its last call (and starts over when the
// tables were emptied for a new season).
class IndiceRelatorios {
public:
    void atualiza(const Mundo& m);
    // The report of a played match (as `procurarelatorio` finds it), or -1.
    int relatorio(const TPartida& p) const;
    size_t eventos(int relatorio) const;

private:
    std::map<std::tuple<int, int, double>, int> porjogo_;
    std::vector<size_t> eventos_;
    int relatorios_ = 0;
    size_t eventoslidos_ = 0;
    std::tuple<int, int, double> ultimo_{-1, -1, 0.0};
};

// The figures of report `indice` of the season, as the report screens show them.
nlohmann::json relatoriojson(const Mundo& m, int indice, const IndiceRelatorios& x);
nlohmann::json relatoriojson(const Mundo& m, int indice);

}  // namespace tarvello::cli
