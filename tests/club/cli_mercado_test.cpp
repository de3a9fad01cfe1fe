// simular's JSON of the market: every transfer with its fields, and each squad's size, agreeing
// with the clubs' purchases and sales.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>

#include "../apoio/cli.h"
#include "../apoio/pastatemporaria.h"

// Generates a base through the command line, simulates one season with seed 3, and checks that
// each club's bought and sold totals equal the sums of its transfers.
TEST(CliMercado, TransferenciasDaTemporada) {
    const auto pasta = tarvello::teste::pastatemporaria("cli_mercado");
    auto [rcb, b] = tarvello::teste::rodacli("gerar-base --destino " + pasta.string(),
                                             tarvello::teste::Erros::Fora);
    ASSERT_EQ(rcb, 0) << b;
    auto [rc, s] = tarvello::teste::rodacli(
        "simular --dados " + pasta.string() + " --ligas 29,11 --semente 3 --json",
        tarvello::teste::Erros::Fora);
    ASSERT_EQ(rc, 0) << s;
    const auto j = nlohmann::json::parse(s);
    ASSERT_TRUE(j.contains("transferencias"));
    EXPECT_GT(j["transferencias"].size(), 20u);
    // Keyed by the club index as a string, because the keys of the "clubes" JSON object are
    // strings.
    std::map<std::string, long long> compras, vendas;
    for (const auto& t : j["transferencias"]) {
        for (const char* k : {"jogador", "nome", "temporada", "origem", "destino", "preco"})
            ASSERT_TRUE(t.contains(k)) << k;
        EXPECT_EQ(t["temporada"], 1);
        EXPECT_NE(t["origem"], t["destino"]);
        compras[std::to_string(t["destino"].get<int>())] += t["preco"].get<long long>();
        vendas[std::to_string(t["origem"].get<int>())] += t["preco"].get<long long>();
    }
    for (const auto& [indice, c] : j["clubes"].items()) {
        ASSERT_TRUE(c.contains("numjogadores"));
        // A club with no transfers is looked up with operator[], which inserts 0, so its totals
        // must be zero.
        EXPECT_EQ(c["financas"]["compras"].get<long long>(), compras[indice]) << indice;
        EXPECT_EQ(c["financas"]["vendas"].get<long long>(), vendas[indice]) << indice;
        // The squad size is checked only for clubs that bought or sold.
        if (compras[indice] + vendas[indice] > 0) {
            EXPECT_GE(c["numjogadores"].get<int>(), 11);
            EXPECT_LE(c["numjogadores"].get<int>(), 28);
        }
    }
    std::error_code ec;
    // Using the error_code overload means a failed removal does not throw. A failed ASSERT returns
    // before this line, so the folder is then left behind.
    std::filesystem::remove_all(pasta, ec);
}
