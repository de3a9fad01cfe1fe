// The robot coach of the headless tool: human careers played through the game's own operations,
// with every date saved, loaded and saved again, and the human coaches' seasons in the JSON.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "../apoio/cli.h"
#include "../apoio/pastatemporaria.h"
#include "../database/base_teste.h"

using tarvello::teste::BaseTeste;

namespace {

const char* const kAcoes[] = {"escalacao",
                              "esquema",
                              "funcao",
                              "capitao",
                              "tatica",
                              "substituicao",
                              "batedor",
                              "proposta",
                              "compra",
                              "lista",
                              "venda",
                              "lance",
                              "emprestimojogador",
                              "emprestimobanco",
                              "pagamentobanco",
                              "renovacao",
                              "estadio",
                              "ingresso",
                              "amistoso",
                              "respostaoferta",
                              "multa",
                              "convite",
                              "convocacao",
                              "ofertaemprego",
                              "demissaopedida",
                              "aposentadoria"};

}  // namespace

TEST(CliRobo, PoliticasComSalvamentoConferido) {
    BaseTeste b;
    b.clubes(29, 40);
    struct Caso {
        const char* politica;
        bool conferir;
        bool age;  // whether the coaches take actions of their own
    };
    const Caso casos[] = {
        {"aleatorio", true, true},
        {"sensato", true, true},
        {"passivo", false, false},
    };
    for (const Caso& c : casos) {
        const std::string args = "simular --dados " + b.raiz.string() +
                                 " --ligas 29 --sistema 10 --sem-continentais --sem-selecoes"
                                 " --temporadas 2 --humanos-clubes 3,15,25 --semente 4 --robo " +
                                 c.politica + (c.conferir ? " --conferir-salvamento" : "") +
                                 " --json";
        auto [rc, s] = tarvello::teste::rodacli(args, tarvello::teste::Erros::Fora);
        ASSERT_EQ(rc, 0) << c.politica << "\n"
                         << tarvello::teste::rodacli(args, tarvello::teste::Erros::Junto).second;
        const auto j = nlohmann::json::parse(s);
        ASSERT_EQ(j["robo"]["politica"], c.politica);
        const auto& acoes = j["robo"]["acoes"];
        EXPECT_EQ(acoes.size(), std::size(kAcoes)) << c.politica;
        long long total = 0;
        for (const char* a : kAcoes) {
            ASSERT_TRUE(acoes.contains(a)) << c.politica << " " << a;
            total += acoes[a].get<long long>();
        }
        EXPECT_EQ(total > 0, c.age) << c.politica << ": " << acoes.dump();
        if (c.age) {
            EXPECT_GT(acoes["escalacao"].get<int>(), 0) << c.politica;
        }

        // Each season names every human coach with his club's place and money.
        ASSERT_EQ(j["temporadas"].size(), 2u);
        const std::set<std::string> motivos = {"torcida", "dividas", "resultados", "rebaixamento",
                                               "pedido"};
        for (const auto& t : j["temporadas"]) {
            ASSERT_EQ(t["humanos"].size(), 3u) << c.politica;
            for (size_t k = 0; k < 3; ++k) {
                const auto& h = t["humanos"][k];
                EXPECT_EQ(h["tecnico"], static_cast<int>(k) + 1);
                const int clube = h["clube"].get<int>();
                if (clube >= 0) {
                    EXPECT_GE(h["posicao"]["divisao"].get<int>(), 0);
                    EXPECT_TRUE(j["clubes"].contains(std::to_string(clube)));
                    // The club he ends the season with is among the clubs he coached in it.
                    bool achou = false;
                    for (const auto& x : h["clubes"]) achou = achou || x.get<int>() == clube;
                    EXPECT_TRUE(achou) << h.dump();
                }
                EXPECT_TRUE(h.contains("dinheiro") && h.contains("emprestimo"));
                for (const auto& d : h["demissoes"])
                    EXPECT_TRUE(motivos.count(d["motivo"].get<std::string>())) << d.dump();
            }
        }
        // Passive coaches keep their first clubs all along (nobody resigns or takes an offer).
        if (!c.age)
            for (size_t k = 0; k < 3; ++k)
                for (const auto& t : j["temporadas"])
                    if (t["humanos"][k]["demissoes"].empty() && t["temporada"] == 1) {
                        EXPECT_EQ(t["humanos"][k]["clube"].get<int>(), k == 0   ? 3
                                                                       : k == 1 ? 15
                                                                                : 25);
                    }
    }
}

TEST(CliRobo, PoliticaDesconhecidaRecusada) {
    BaseTeste b;
    b.clubes(29, 22);
    auto [rc, s] = tarvello::teste::rodacli(
        "simular --dados " + b.raiz.string() + " --ligas 29 --humanos-clubes 3 --robo teimoso",
        tarvello::teste::Erros::Junto);
    EXPECT_NE(rc, 0);
    EXPECT_NE(s.find("aleatorio, sensato ou passivo"), std::string::npos) << s;
}

// A sensible coach at the strongest first-division club of the sample world keeps his job
// through the first two seasons and ends both with his club's cash out of the red: the sponsor
// pays a normal squad of the division, the club keeps its level bonus under a person, the first
// formation the list offers is the computer's own, and he renews the contracts of the players he
// keeps, signing them at the minimum they ask when they refuse his offer (a squad left on
// expired contracts loses energy every match: when the demand was weighed again as if it were a
// new offer, 7 to 16 of his players were on expired contracts by his last match of a season, and
// a second season could cost him his job). He keeps the style he chose for the opponent all match
// and marks heavily. Seeds 33 and 17 add a fourth game to each set-up.
TEST(CliRobo, TecnicoSensatoNoClubeMaisForteFicaNasDuasPrimeirasTemporadas) {
    const auto pasta = tarvello::teste::pastatemporaria("cli_robo_forte");
    auto [rcb, b] = tarvello::teste::rodacli("gerar-base --semente 21 --destino " + pasta.string(),
                                             tarvello::teste::Erros::Fora);
    ASSERT_EQ(rcb, 0) << b;
    struct Caso {
        const char* montagem;
        int semente;
    };
    const char* const kDuasLigas = " --ligas 29,11 --estaduais";
    const char* const kOitoLigas = " --ligas 3,11,29,65,72,97,104,154 --sistema 10 --estaduais";
    const Caso casos[] = {{kDuasLigas, 1}, {kDuasLigas, 2}, {kDuasLigas, 3}, {kDuasLigas, 33},
                          {kOitoLigas, 1}, {kOitoLigas, 2}, {kOitoLigas, 3}, {kOitoLigas, 17}};
    for (const Caso& c : casos) {
        const std::string montagem =
            " --dados " + pasta.string() + c.montagem + " --semente " + std::to_string(c.semente);
        SCOPED_TRACE(montagem);
        // Brasil's first-division club of the highest level.
        auto [rcm, sm] =
            tarvello::teste::rodacli("mundo" + montagem + " --json", tarvello::teste::Erros::Fora);
        ASSERT_EQ(rcm, 0) << sm;
        const auto mundo = nlohmann::json::parse(sm);
        std::map<int, int> nivel;
        for (const auto& x : mundo["clubes"]) nivel[x["indice"].get<int>()] = x["nivel"];
        int forte = -1;
        for (const auto& l : mundo["ligas"])
            if (l["pais"] == 29)
                for (const auto& t : l["times"][0])
                    if (forte < 0 || nivel[t.get<int>()] > nivel[forte]) forte = t.get<int>();
        ASSERT_GE(forte, 0);

        auto [rc, s] = tarvello::teste::rodacli(
            "simular" + montagem + " --temporadas 2 --robo sensato --json --humanos-clubes " +
                std::to_string(forte) + " --acompanhar " + std::to_string(forte),
            tarvello::teste::Erros::Fora);
        ASSERT_EQ(rc, 0) << s;
        const auto j = nlohmann::json::parse(s);
        ASSERT_EQ(j["temporadas"].size(), 2u);
        for (const auto& t : j["temporadas"]) {
            SCOPED_TRACE("temporada " + t["temporada"].dump());
            const auto& h = t["humanos"][0];
            EXPECT_TRUE(h["demissoes"].empty()) << h.dump();
            EXPECT_EQ(h["clube"], forte);
            EXPECT_EQ(h["posicao"]["divisao"], 1);
            EXPECT_GE(h["dinheiro"].get<int>(), 0) << h.dump();
            const auto& c = t["acompanhados"][0];
            EXPECT_EQ(c["time"], forte);
            EXPECT_TRUE(c["humano"].get<bool>());
            EXPECT_EQ(c["posicao"], h["posicao"]["posicao"]);
            // The club counts its coach's dismissals, his among them.
            EXPECT_EQ(c["demissoes"].get<size_t>(), h["demissoes"].size());
            // Only the odd player whose demand is too high plays on after his contract ran out.
            EXPECT_LE(c["elenco"]["vencidos"].get<int>(), 2) << c.dump();
        }
    }
    std::error_code ec;
    std::filesystem::remove_all(pasta, ec);
}
