// tarvello-cli calendario: the 148 dates of a season and the competition of each, from the
// set-up switches alone (no database needed).
#include <cstdio>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "saidajson.h"
#include "comandos.h"
#include "competitions/calendario.h"
#include "model/datas.h"
#include "model/mundo.h"

namespace tarvello::cli {
namespace {

// Indexed by diadasemana minus one, so a result of 1 maps to dom and 7 to sáb.
constexpr const char* kDiasSemana[] = {"dom", "seg", "ter", "qua", "qui", "sex", "sáb"};

int calendario(const Argumentos& a) {
    const long long temporada = a.inteiro("temporada", 1);
    const long long sistema = a.inteiro("sistema", 10);
    // Only 10 and 20 are accepted; any other value is a usage error before a world is built.
    if (sistema != 10 && sistema != 20) throw ErroUso("--sistema deve ser 10 ou 20");

    Mundo m;
    TEstadoJogo& e = m.estado;
    e.temporada = static_cast<int32_t>(temporada);
    // The option becomes the internal code: 20 gives 2 and 10 gives 4.
    e.sistemadisputa = sistema == 20 ? 2 : 4;
    e.ckcopa = a.tem("sem-copa") ? 0 : 1;
    e.ckestadual = a.tem("estaduais") ? 1 : 0;
    // One switch sets both continental flags together, and the next line sets all three
    // national-team tournaments from one switch.
    e.ckinter = e.ckinter3 = a.tem("sem-continentais") ? 0 : 1;
    e.ckcopamundo = e.ckcopaamerica = e.ckeurocopa = a.tem("sem-selecoes") ? 0 : 1;
    // The calendar is built from the season number and flags of an otherwise empty world, which is
    // why no data folder is read.
    montacalendario(m);

    if (a.tem("json")) {
        nlohmann::json j = nlohmann::json::array();
        // The JSON and text outputs carry the same four fields per date, in calendar order.
        for (const TDiaCalendario& d : m.calendario)
            j.push_back({{"numero", d.numero},
                         {"data", textodata(d.data)},
                         {"diasemana", kDiasSemana[diadasemana(d.data) - 1]},
                         {"competicao", d.competicao}});
        std::puts(textojson(j, 2).c_str());
        return 0;
    }
    for (const TDiaCalendario& d : m.calendario)
        std::printf("%3d %s %s %2d\n", d.numero, textodata(d.data).c_str(),
                    kDiasSemana[diadasemana(d.data) - 1], d.competicao);
    return 0;
}

Registra registro_calendario(
    {"calendario",
     "as 148 datas de uma temporada e a competição de cada uma",
     {{"temporada", TipoOpcao::Inteiro, "N", "temporada (1 = 2008)", 1, 100000},
      opcaosistema(),
      {"sem-copa", TipoOpcao::Bandeira, "", "sem a copa nacional"},
      {"estaduais", TipoOpcao::Bandeira, "", "com os campeonatos estaduais"},
      {"sem-continentais", TipoOpcao::Bandeira, "", "sem as copas continentais"},
      {"sem-selecoes", TipoOpcao::Bandeira, "", "sem os torneios de seleções"},
      opcaojson()},
     {},
     calendario});

}  // namespace
}  // namespace tarvello::cli
