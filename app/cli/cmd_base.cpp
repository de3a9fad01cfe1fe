// tarvello-cli base: the countries the set-up screen offers, with their usable clubs.
#include <iostream>
#include <nlohmann/json.hpp>

#include "saidajson.h"
#include "comandos.h"
#include "database/preparacao.h"
#include "model/tipos.h"

namespace tarvello::cli {
namespace {

// Reads the team-file summaries of the data folder and reports the offered countries twice, once
// with the league threshold and once with a threshold of a single club.
int executa(const Argumentos& a) {
    Preparacao p;
    lerresumos(p, pastadados(a));
    // Warnings are printed before the error check, so they reach the user even when reading failed
    // and the command throws.
    imprimeavisos(p.avisos);
    if (!p.erro.empty()) throw std::runtime_error(p.erro);
    // Countries with at least kMinClubesLiga usable clubs; these are the ones offered as playable
    // leagues.
    const auto ligas = paisesoferecidos(p, kMinClubesLiga);
    // A threshold of 1 keeps every country that has any usable club; this is the wider set the
    // custom championship can use.
    const auto todos = paisesoferecidos(p, 1);
    if (a.tem("json")) {
        auto lista = [](const std::vector<TPaisOferecido>& v) {
            nlohmann::json j = nlohmann::json::array();
            for (const auto& x : v)
                j.push_back({{"pais", x.pais},
                             {"nome", std::string(nomepais(x.pais))},
                             {"clubes", x.clubes}});
            return j;
        };
        nlohmann::json j;
        // Counts are the sizes of the loaded vectors, so an empty folder gives zeros and empty
        // lists rather than an error.
        j["numresumos"] = p.resumos.size();
        j["ligas"] = lista(ligas);
        j["personalizado"] = lista(todos);
        j["numselecoes"] = p.selecoes.size();
        j["avisos"] = p.avisos;
        std::cout << textojson(j, 2) << "\n";
        return 0;
    }
    std::cout << "Arquivos de times lidos: " << p.resumos.size() << "\n";
    std::cout << "Ligas oferecidas (pelo menos " << kMinClubesLiga << " times):\n";
    for (const auto& x : ligas)
        std::cout << "  " << x.pais << " " << nomepais(x.pais) << ": " << x.clubes << " times\n";
    // The text output lists only the league countries one by one; the custom set is given as a
    // count.
    std::cout << "Países com times (campeonato personalizado): " << todos.size() << "\n";
    return 0;
}

Registra base({"base",
               "países oferecidos pela tela de configuração, com seus times utilizáveis",
               {opcaodados(), opcaojson()},
               {},
               executa});

}  // namespace
}  // namespace tarvello::cli
