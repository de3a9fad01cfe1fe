/*
 * Runs the command-line tool on a three-country database and checks the JSON of "base" and
 * "mundo": which countries count as leagues, how chosen leagues become divisions and clubs, that a
 * repeated seed repeats the world, and that a leagueless country is refused without
 * --personalizado.
 */
#include <gtest/gtest.h>

#include "../apoio/cli.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "base_teste.h"

using tarvello::teste::BaseTeste;

namespace {

// Returns the exit code and what the tool wrote; the JSON is parsed from the second part.
std::pair<int, std::string> roda(const std::string& args) {
    return tarvello::teste::rodacli(args, tarvello::teste::Erros::Fora);
}

}  // namespace

TEST(CliCarga, MundoEBaseEmJson) {
    BaseTeste b;
    b.clubes(29, 42);
    b.clubes(11, 25);
    // These five clubs are not among the two leagues listed below, yet still enter the world as
    // extra clubs.
    b.clubes(195, 5);
    const int selecoes = b.selecoesdostorneios();
    const std::string dados = "--dados " + b.raiz.string();

    auto [rcb, sb] = roda("base " + dados + " --json");
    ASSERT_EQ(rcb, 0);
    const auto base = nlohmann::json::parse(sb);
    ASSERT_EQ(base["ligas"].size(), 2u);
    EXPECT_EQ(base["ligas"][0]["pais"], 11);
    EXPECT_EQ(base["ligas"][0]["clubes"], 25);
    EXPECT_EQ(base["personalizado"].size(), 3u);

    auto [rc, s] = roda("mundo " + dados + " --ligas 11,29 --semente 3 --json");
    ASSERT_EQ(rc, 0);
    const auto j = nlohmann::json::parse(s);
    // 42 clubs of country 29 plus 25 of country 11.
    EXPECT_EQ(j["numclubesliga"], 67);
    EXPECT_EQ(j["numclubesextras"], 5);  // Uruguai
    EXPECT_EQ(j["paisprincipal"], 29);
    EXPECT_EQ(j["numselecoes"], selecoes);
    ASSERT_EQ(j["ligas"].size(), 2u);
    EXPECT_EQ(j["ligas"][0]["pais"], 11);  // in the order given
    EXPECT_EQ(j["ligas"][0]["numdivisoes"], 2);
    EXPECT_EQ(j["ligas"][1]["numdivisoes"], 4);
    const auto& d1 = j["ligas"][1]["times"][0];
    ASSERT_EQ(d1.size(), 10u);
    const int c = d1[0];
    EXPECT_EQ(j["clubes"][c]["pais"], 29);
    EXPECT_EQ(j["clubes"][c]["divisao"], 1);
    // 67 league clubs plus the 5 extras; at 16 players each, 1152 players.
    EXPECT_EQ(j["clubes"].size(), 72u);
    EXPECT_EQ(j["numjogadores"], 72 * 16);

    // Same seed, same world; an unknown league is refused with a message.
    EXPECT_EQ(roda("mundo " + dados + " --ligas 11,29 --semente 3 --json").second, s);
    // Country 195 alone has no league to play, so the tool exits with 1.
    EXPECT_EQ(roda("mundo " + dados + " --ligas 195").first, 1);
    EXPECT_EQ(
        roda("mundo " + dados + " --ligas 11,29,195 --personalizado --sistema 20 --json").first, 0);
}
