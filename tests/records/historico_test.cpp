// Places and campaign histories, placement texts, club titles, a club's seasons and the
// meetings of two clubs.
#include <gtest/gtest.h>

#include "../apoio/mundopequeno.h"
#include "records/historico.h"
#include "records/historicoclube.h"

namespace tarvello {
namespace {

using teste::mundopequeno;

// The lookups read the history from the newest entry back. A repeated title adds a new entry
// instead of replacing the old one, and a club of -1 adds nothing.
TEST(Historico, LookupsTakeTheNewestEntryAndKeepEachPlaceOnce) {
    Mundo m = mundopequeno(4, 1);
    registracolocado(m, kLiga, 0, 29, 1, 1);
    registracolocado(m, kLiga, 1, 29, 2, 1);
    registracolocado(m, kLiga, 2, 29, 1, 2);
    // A second entry for the same title: the newest wins.
    registracolocado(m, kLiga, 3, 29, 1, 1);
    registracolocado(m, kCopaNacional, 2, 29, 1, -1);
    registracolocado(m, kLiga, -1, 29, 1, 3);  // no club: nothing recorded
    // Six calls give five entries: the duplicate first place is kept, and only the call with club
    // -1 is dropped.
    EXPECT_EQ(m.historicocolocados.size(), 5u);
    // Two entries exist for place 1 of division 1; the later one, club 3, wins over club 0.
    EXPECT_EQ(colocado(m, 29, 1, 1, 1, kLiga), 3);
    EXPECT_EQ(colocado(m, 29, 2, 1, 1, kLiga), 1);
    EXPECT_EQ(colocado(m, 29, 1, 1, 2, kLiga), 2);
    EXPECT_EQ(colocado(m, 29, 1, 2, 1, kLiga), -1);  // another season
    // campeao finds club 2 for the cup in region 29, and returns -1 for region 11, where nothing
    // was recorded.
    EXPECT_EQ(campeao(m, kCopaNacional, 29, 1), 2);
    EXPECT_EQ(campeao(m, kCopaNacional, 11, 1), -1);
    // The region passed here, 29, is stored as regiao and the coach, 5, as tecnico; the test
    // checks both fields.
    registratitulotecnico(m, kLiga, 0, 5, 29, 1, 1);
    ASSERT_EQ(m.historicotecnicos.size(), 1u);
    EXPECT_EQ(m.historicotecnicos[0].tecnico, 5);
    EXPECT_EQ(m.historicotecnicos[0].regiao, 29);
}

TEST(Historico, PlacementTextsOfEveryCompetition) {
    Mundo m = mundopequeno(6, 1);
    m.estado.temporada = 2;
    m.times[0].divisao = 2;
    // Past season (1).
    m.estado.temporada = 1;
    // These records belong to season 1 and are read back after the season is set to 2. Each text
    // below is the reading of the matching record, for example third place in division 1 giving
    // "3º - 1ª divisão".
    registracampanha(m, 0, 3, kLiga, 1);
    registracampanha(m, 1, 1, kCopaNacional, 6);
    registracampanha(m, 2, 5, kCopaNacional, -1);
    registracampanha(m, 3, 0, kCopaNacional, -1);
    registracampanha(m, 4, 7, kContinental1, -1);
    registracampanha(m, 5, 4, kContinental2, -1);
    registracampanha(m, 1, 1, kContinental1, 8);
    registracampanha(m, 0, 3, kMundialClubes, -1);
    registracampanha(m, 2, 10, kMundialClubes, -1);
    registracampanha(m, 3, 20, kMundialClubes, -1);
    registracampanha(m, 0, 2, kEstadual, 1);
    m.estado.temporada = 2;
    EXPECT_EQ(textocampanha(m, 0, kLiga, 1), "3º - 1ª divisão");
    // Season 2 has no league record for club 0, so the text falls back to the club's current
    // division, set to 2 above.
    EXPECT_EQ(textocampanha(m, 0, kLiga, 2), "Na 2ª divisão");
    EXPECT_EQ(textocampanha(m, 1, kCopaNacional, 1), "Campeão");
    EXPECT_EQ(textocampanha(m, 2, kCopaNacional, 1), "Vice-Campeão");
    EXPECT_EQ(textocampanha(m, 3, kCopaNacional, 1), "Elim. na 1ª fase");  // result 0, not 1
    // For the same competition, result 7 reads as runner-up, while in kContinental2 result 4 reads
    // as round of sixteen.
    EXPECT_EQ(textocampanha(m, 4, kContinental1, 1), "Vice-Campeão");
    EXPECT_EQ(textocampanha(m, 5, kContinental2, 1), "Elim. na Oitavas");
    EXPECT_EQ(textocampanha(m, 1, kContinental1, 1), "Campeão");
    // In the club world cup, results 3, 10 and 20 read as third place, first-phase exit and
    // semi-final exit.
    EXPECT_EQ(textocampanha(m, 0, kMundialClubes, 1), "3º lugar");
    EXPECT_EQ(textocampanha(m, 2, kMundialClubes, 1), "Elim. 1ª fase");
    EXPECT_EQ(textocampanha(m, 3, kMundialClubes, 1), "Elim. semi-final");
    EXPECT_EQ(textocampanha(m, 0, kEstadual, 1), "2º - 1ª divisão");
    // Friendlies have no placement text at all.
    EXPECT_EQ(textocampanha(m, 0, kAmistoso, 1), "");

    // Current season: clubs still playing and clubs out.
    m.estado.fasecopa = 3;
    m.times[4].nacopa = 1;
    // A club still in the cup while fasecopa is 3 reads as playing the quarter-finals.
    EXPECT_EQ(textocampanha(m, 4, kCopaNacional, 2), "Joga Quartas");
    registracampanha(m, 5, 2, kCopaNacional, -1);
    // Club 5 has a current-season cup record with result 2, so it reads as out in the round of
    // sixteen.
    EXPECT_EQ(textocampanha(m, 5, kCopaNacional, 2), "Elim. Oitavas");
    m.times[4].nalib = 1;
    m.estado.faselib = 4;
    // The continental text follows faselib: phase 4 reads as first phase and phase 6 as
    // semi-final.
    EXPECT_EQ(textocampanha(m, 4, kContinental1, 2), "Joga 1ª Fase");
    m.estado.faselib = 6;
    EXPECT_EQ(textocampanha(m, 4, kContinental1, 2), "Joga Semi-final");
    // The state text waits for the final.
    registracampanha(m, 3, 1, kEstadual, 2);
    m.estado.faseestadual = 7;
    EXPECT_EQ(textocampanha(m, 3, kEstadual, 2), "");
    m.estado.faseestadual = 8;
    // Once the phase reaches 8, the record for first place in division 2 is shown.
    EXPECT_EQ(textocampanha(m, 3, kEstadual, 2), "1º - 2ª divisão");
}

// titulosdeclube keeps each lower league division in its own slot and counts only first places;
// the runner-up record and club 1's title do not change club 0's array.
TEST(Historico, ClubTitlesCountLowerDivisionsApart) {
    Mundo m = mundopequeno(2, 1);
    registracampanha(m, 0, 1, kLiga, 1);
    registracampanha(m, 0, 1, kLiga, 2);
    registracampanha(m, 0, 1, kLiga, 4);
    registracampanha(m, 0, 2, kLiga, 3);  // runner-up: no title
    registracampanha(m, 0, 1, kCopaNacional, 6);
    registracampanha(m, 0, 1, kMundialClubes, -1);
    registracampanha(m, 1, 1, kLiga, 1);
    const auto t = titulosdeclube(m, 0);
    // The division 1, 2 and 4 titles land at indices 0, 6 and 8, and the cup and club world cup
    // titles fill indices 1 and 4.
    EXPECT_EQ(t, (std::array<int, 9>{1, 1, 0, 0, 1, 0, 1, 0, 1}));
    m.times[0].titulosestaduais = 2;
    // The state count is read from the titulosestaduais field rather than the array. Each heading
    // ends with "; ".
    EXPECT_EQ(textotitulosclube(m, 0),
              "Nacional:1; 2ª divisão:1; 4ª divisão:1; Copa:1; Mundial:1; Estadual:2; ");
    EXPECT_EQ(textotitulosclube(m, 1), "Nacional:1; ");
}

// Club 0 has games only in seasons 1 and 3, yet season 2 is still listed, which gives three
// entries from the newest to the oldest.
TEST(Retrospecto, SeasonsNewestFirstWithCountsAndCoaches) {
    Mundo m = mundopequeno(3, 1);
    m.times[0].pais = 29;
    m.estado.temporada = 3;
    m.confrontos.push_back({0, 1, 2, 0, 1, kLiga});
    m.confrontos.push_back({1, 0, 1, 1, 1, kLiga});
    m.confrontos.push_back({2, 0, 3, 1, 1, kCopaNacional});
    m.confrontos.push_back({0, 2, 0, 0, 3, kAmistoso});
    m.confrontos.push_back({1, 2, 5, 0, 3, kLiga});  // not the club's
    // Coach 1 hired in season 2, coach 2 in season 3 (he is the current coach).
    m.contratacoestecnicos.push_back({1, 2, 0});
    m.contratacoestecnicos.push_back({2, 3, 0});
    m.times[0].tecnico = 2;
    const auto r = retrospecto(m, 0);
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].temporada, 3);
    EXPECT_EQ(r[2].temporada, 1);
    // Club 0 played three season-1 games: won 2–0 at home, drew 1–1 away and lost 1–3 away. That
    // gives one win, one draw and one loss, with 4 goals for and 4 against.
    EXPECT_EQ(r[2].total.jogos, 3);
    EXPECT_EQ(r[2].total.vitorias, 1);
    EXPECT_EQ(r[2].total.empates, 1);
    EXPECT_EQ(r[2].total.derrotas, 1);
    EXPECT_EQ(r[2].total.golspro, 4);
    EXPECT_EQ(r[2].total.golscontra, 4);
    ASSERT_EQ(r[2].competicoes.size(), 2u);
    // Each competition gets its own line, with the league before the cup; with country 29 the
    // short league label is "Camp.Brasileiro".
    EXPECT_EQ(r[2].competicoes[0].campeonato, "Camp.Brasileiro");
    EXPECT_EQ(r[2].competicoes[1].campeonato, "Copa");
    EXPECT_EQ(r[0].competicoes.size(), 1u);
    EXPECT_EQ(r[0].competicoes[0].campeonato, "Amistosos");
    EXPECT_EQ(r[2].tecnicos, "Técnico 0");
    // In the season with a hiring, the names are joined with commas.
    EXPECT_EQ(r[1].tecnicos, "Técnico 0,Técnico 1");
    EXPECT_EQ(r[0].tecnicos, "Técnico 1");  // the current coach is not repeated

    // League positions come from the campaign records, so the list stays empty until
    // registracampanha adds one; the division recorded, 2, is the one returned.
    const auto p = posicoesliga(m, 0);
    EXPECT_TRUE(p.empty());
    registracampanha(m, 0, 4, kLiga, 2);
    ASSERT_EQ(posicoesliga(m, 0).size(), 1u);
    EXPECT_EQ(posicoesliga(m, 0)[0].divisao, 2);
}

// Only the two games between clubs 0 and 1 count; the game between 0 and 2 is ignored. With
// country 29 the competitions take their long names.
TEST(Retrospecto, MeetingsOfTwoClubs) {
    Mundo m = mundopequeno(3, 1);
    for (auto& t : m.times) t.pais = 29;
    m.confrontos.push_back({0, 1, 2, 0, 1, kLiga});
    m.confrontos.push_back({1, 0, 3, 1, 2, kCopaNacional});
    m.confrontos.push_back({0, 2, 1, 1, 2, kLiga});
    const TConfrontosClubes c = confrontosentre(m, 0, 1);
    ASSERT_EQ(c.jogos.size(), 2u);
    EXPECT_EQ(c.jogos[0].competicao, "Campeonato Brasileiro");
    EXPECT_EQ(c.jogos[1].competicao, "Copa do Brasil");
    // Club 0 won 2–0 and lost 1–3, and club 1 had the mirror results, so both come to 3 goals for
    // and 3 against. With no draws, no draw term appears.
    EXPECT_EQ(textobalanco(c.primeiro), "1v 1d 3gp 3gc ");
    EXPECT_EQ(textobalanco(c.segundo), "1v 1d 3gp 3gc ");
    EXPECT_EQ(textonumerojogos(2), "2 jogos");
    EXPECT_EQ(textonumerojogos(1), "1 jogo");
    // Clubs 1 and 2 never met, so the list is empty and the balance text is "".
    const TConfrontosClubes nunca = confrontosentre(m, 1, 2);
    EXPECT_TRUE(nunca.jogos.empty());
    EXPECT_EQ(textobalanco(nunca.primeiro), "");
}

}  // namespace
}  // namespace tarvello
