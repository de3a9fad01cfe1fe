// A few seasons of the sample world, headless, judged by the world's health figures: the ages
// and strengths are already where the yearly updates keep them, the computer market trades
// inside the played leagues without draining them, computer clubs pay their wages without
// sinking into debt, and the first divisions keep an order from one season to the next.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "../apoio/pastatemporaria.h"
#include "competitions/temporada.h"
#include "database/gerador.h"
#include "match/diajogo.h"
#include "match/interacao.h"
#include "model/mundo.h"
#include "model/tipos.h"
#include "newgame/novojogo.h"
#include "records/ordemligas.h"
#include "records/saudemundo.h"

using namespace tarvello;

namespace {

struct Caso {
    const char* nome;
    std::vector<int> paises;
    int sistemadisputa;
    bool estaduais;
    int temporadas;
    int vendasminimas;  // sales between the played leagues' clubs in every season
    // Rank correlation of the top divisions' places with the season before, averaged over the
    // played leagues and the seasons after the first (0: not judged).
    double correlacaominima;
};

const Caso kCasos[] = {
    {"Brasil, divisões de 10, estaduais", {29}, 4, true, 4, 20, 0},
    {"Argentina, divisões de 20", {11}, 2, false, 4, 20, 0},
    {"Argentina, divisões de 10", {11}, 4, false, 6, 20, 0},
    {"Oito países, divisões de 10, estaduais",
     {3, 11, 29, 65, 72, 97, 104, 154},
     4,
     true,
     4,
     20,
     0.5},
};

}  // namespace

TEST(Equilibrio, MundoDeExemploFicaEmEquilibrio) {
    const auto pasta = teste::pastatemporaria("equilibrio");
    TMundoGerado g = geramundo(5);
    ASSERT_EQ(gravamundo(pasta, g), "");
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.nome);
        NovoJogo jogo(pasta, pasta / "nenhum.ini", 7);
        jogo.lerbase();
        EscolhasJogo e;
        e.paises = c.paises;
        e.sistemadisputa = c.sistemadisputa;
        e.numtecnicoshumanos = 0;
        e.estaduais = c.estaduais;
        e.inter = e.inter3 = e.copamundo = e.eurocopa = e.copaamerica = false;
        ASSERT_EQ(jogo.configura(e), "");
        ASSERT_EQ(jogo.inicializa(), "");
        jogo.primeiratela();
        Mundo& m = jogo.mundo();
        InteracaoComputador ia;

        std::vector<int> aposentadorias;
        std::vector<TForcaDivisao> primeira;
        std::vector<double> correlacoes;
        for (int s = 1; s <= c.temporadas; ++s) {
            if (s > 1) proximatemporada(m);
            do jogadatasemtela(m, ia);
            while (continuar(m, ia) != ProximaEtapa::FimTemporada);
            const TSaudeMundo h = medesaude(m);

            // The players start at the strengths their growth and decline keep: no division
            // booms through the first seasons (the first division held within 3 points, the
            // smaller ones within 5), and no division club is left without a full squad.
            if (s == 1) primeira = h.forcadivisoes;
            ASSERT_EQ(h.forcadivisoes.size(), primeira.size());
            for (size_t d = 0; d < primeira.size(); ++d)
                EXPECT_NEAR(h.forcadivisoes[d].forcamedia, primeira[d].forcamedia,
                            primeira[d].divisao == 1 ? 3.0 : 5.0)
                    << "temporada " << s << ", " << primeira[d].divisao << "ª divisão";
            EXPECT_GE(h.menorelenco, 16) << "temporada " << s;
            // Nor is one sold down to lines it cannot field: with two atacantes or three meio
            // campos a squad plays short-handed whenever one is missing, and such clubs won under
            // 15 % of their matches for years.
            int curtos = 0;
            for (int t = 0; t < m.estado.numclubesliga; ++t) {
                if (m.times[static_cast<size_t>(t)].divisao <= 0) continue;
                int porposicao[kNumPosicoes] = {};
                for (int j : elencoatual(m, t))
                    ++porposicao[m.jogadores[static_cast<size_t>(j)].posicaooriginal];
                curtos += porposicao[kAtacante] < 3 || porposicao[kMeioCampo] < 4;
            }
            EXPECT_EQ(curtos, 0) << "temporada " << s;
            std::printf(
                "%s, temporada %d: %d de %d jogadores com 35 ou mais, %d aposentadorias, elenco "
                "médio %.2f, "
                "%d vendas\n",
                c.nome, s, h.de35emdiante, h.jogadores, h.aposentadorias, h.elencomedio,
                h.vendasentrejogadas);
            // The retirements keep about 12 % of the players at 35 or over; a world that starts
            // younger or older rolls a wave of veterans through the seasons.
            const double veteranos = static_cast<double>(h.de35emdiante) / h.jogadores;
            EXPECT_GE(veteranos, 0.104) << "temporada " << s;
            EXPECT_LE(veteranos, 0.140) << "temporada " << s;
            EXPECT_GE(h.idademedia, 27.0) << "temporada " << s;
            EXPECT_LE(h.idademedia, 28.5) << "temporada " << s;
            if (s > 1) aposentadorias.push_back(h.aposentadorias);
            for (const TOrdemLiga& o : medeordem(m))
                if (o.correlacaoposicoes) correlacoes.push_back(*o.correlacaoposicoes);

            // Players stay inside the played leagues, and the market keeps trading.
            EXPECT_EQ(h.vendasparanaojogadas, 0) << "temporada " << s;
            EXPECT_EQ(h.vendasdenaojogadas, 0) << "temporada " << s;
            EXPECT_GE(h.vendasentrejogadas, c.vendasminimas) << "temporada " << s;
            EXPECT_GE(h.elencomedio, 20.0) << "temporada " << s;
            EXPECT_LE(h.elencomedio, 23.0) << "temporada " << s;

            // At most one computer division club in twenty ends the season in debt.
            int clubes = 0, novermelho = 0;
            for (const TDividasDivisao& d : h.dividas) {
                clubes += d.clubes;
                novermelho += d.novermelho;
            }
            ASSERT_GT(clubes, 0);
            EXPECT_LE(novermelho * 20, clubes) << "temporada " << s;
        }
        double media = 0;
        for (int a : aposentadorias) media += a;
        media /= static_cast<double>(aposentadorias.size());
        for (size_t k = 0; k < aposentadorias.size(); ++k) {
            EXPECT_GE(aposentadorias[k], media * 0.8) << "temporada " << k + 2;
            EXPECT_LE(aposentadorias[k], media * 1.2) << "temporada " << k + 2;
        }
        // The first divisions keep an order from one season to the next, with upsets: the
        // strong clubs mostly finish above the ordinary ones.
        if (c.correlacaominima > 0) {
            ASSERT_FALSE(correlacoes.empty());
            double correlacao = 0;
            for (double x : correlacoes) correlacao += x;
            correlacao /= static_cast<double>(correlacoes.size());
            std::printf("%s: correlação média %.2f\n", c.nome, correlacao);
            EXPECT_GE(correlacao, c.correlacaominima);
        }
    }
    std::error_code ec;
    std::filesystem::remove_all(pasta, ec);
}
