// A human club's money over a season of the sample world, played through the day loop with a
// bank loan: after every date the finance screen's lines, with the cash the season opened with,
// add up to the cash; the season change only adds the sponsorship; the national cup's top
// scorer is paid and named in the season summary with his prize.
#include <gtest/gtest.h>

#include "../apoio/jogoexemplo.h"
#include "../apoio/pastatemporaria.h"
#include "club/financas.h"
#include "competitions/campeoes.h"
#include "competitions/temporada.h"
#include "database/gerador.h"
#include "match/diajogo.h"
#include "match/interacao.h"
#include "model/mundo.h"
#include "newgame/novojogo.h"
#include "records/artilheiros.h"
#include "season/turno.h"

using namespace tarvello;

namespace {

// The cash the finance screen says the season opened with (less the loan already owed then,
// which the income column counts again): it stays put while the season's money moves.
int64_t abertura(const Mundo& m, int time) {
    return caixainicial(m.financas[static_cast<size_t>(time)],
                        m.times[static_cast<size_t>(time)].dinheiro);
}

// The coach turns down the job offers that come to him: he stays with the club whose money is
// being followed.
class FicaNoClube : public InteracaoComputador {
public:
    void turno(Mundo& m, int k, const TEventosTurno& eventos) override {
        TEventosTurno e = eventos;
        e.ofertaemprego = -1;
        InteracaoComputador::turno(m, k, e);
    }
};

}  // namespace

TEST(FinancasTemporada, ColunasSomamOCaixaComEmprestimo) {
    const auto pasta = teste::pastatemporaria("financas_temporada");
    EscolhasJogo e;
    e.paises = {29};
    e.sistemadisputa = 4;
    e.estaduais = true;
    e.numtecnicoshumanos = 1;
    const auto jogo = teste::jogodoexemplo("financas_temporada", 11, e);
    const int clube = jogo->mundo().ligas[0].times[0][2];
    ASSERT_EQ(jogo->escolhetime(1, clube, "Humano"), "");
    ASSERT_EQ(jogo->inicializa(), "");
    jogo->primeiratela();
    Mundo& m = jogo->mundo();
    FicaNoClube ia;
    const auto dele = [&] {
        return m.estado.timedotecnico[0] == clube && m.times[static_cast<size_t>(clube)].humano;
    };

    // Season 1 opens with empty columns and the club's cash, made large enough that the board
    // does not dismiss the coach for debts; then 1 500 000 borrowed.
    // The columns already hold what the season's start booked (the sponsor's share of wages).
    m.times[static_cast<size_t>(clube)].dinheiro = 40'000'000;
    const int64_t inicio = abertura(m, clube);
    for (int k = 0; k < 3; ++k) ASSERT_TRUE(pegaemprestimo(m, clube));
    const int32_t semanal = jurossemanais(m.financas[static_cast<size_t>(clube)].emprestimo);
    ASSERT_EQ(semanal, 45000);
    int datas = 0;
    do {
        jogadatasemtela(m, ia);
        if (!dele()) break;  // a new club starts with fresh funds: nothing more to add up
        ++datas;
        ASSERT_EQ(abertura(m, clube), inicio) << "data " << m.estado.dataatual;
    } while (continuar(m, ia) != ProximaEtapa::FimTemporada);
    ASSERT_TRUE(dele()) << "the coach left his club on date " << m.estado.dataatual;
    const TFinancas& f = m.financas[static_cast<size_t>(clube)];
    // The interest line holds every week's charge, not the last one.
    EXPECT_EQ(f.juros % semanal, 0);
    EXPECT_GT(f.juros / semanal, 20) << "weeks charged";
    EXPECT_GT(f.salarios, 0);
    EXPECT_GT(f.ingressos, 0);

    // The national cup's top scorer: his club was paid the prize.
    const int a = artilheiro(m, 29, 1, kCopaNacional, -1);
    ASSERT_GE(a, 0);
    const int timeartilheiro = m.historicoartilheiros[static_cast<size_t>(a)].time;
    EXPECT_GE(m.financas[static_cast<size_t>(timeartilheiro)].premios, kPremioArtilheiroCopa);

    // The season change adds the sponsorship through its column: the next season opens with the
    // cash less the loan carried into it.
    const int64_t caixaantes = m.times[static_cast<size_t>(clube)].dinheiro;
    ASSERT_EQ(viratemporada(m), 1);
    ASSERT_TRUE(dele());
    const TFinancas& g = m.financas[static_cast<size_t>(clube)];
    EXPECT_EQ(g.emprestimo, 3 * kParcelaEmprestimo);
    EXPECT_EQ(g.juros, 0);
    const int64_t inicio2 = caixaantes - g.emprestimo;
    EXPECT_EQ(abertura(m, clube), inicio2);

    // The summary of the season that ended names the cup's top scorer with the prize paid.
    const auto linhas = linhascampeoesnacionais(m, 0, 1);
    bool copa = false, achou = false;
    for (const TLinhaCampeoes& l : linhas) {
        if (l.cabecalho) copa = l.texto.rfind("Copa ", 0) == 0;
        if (copa && l.papel == "Artilheiro") {
            achou = true;
            EXPECT_EQ(l.time, timeartilheiro);
            EXPECT_TRUE(l.texto.ends_with(" gols - $1 milhão)")) << l.texto;
        }
    }
    EXPECT_TRUE(achou);

    // Into season 2: repaying part of the loan and the weekly charges still add up.
    iniciatemporada(m);
    ASSERT_TRUE(pagaemprestimo(m, clube));
    for (int k = 0; k < 30 && dele(); ++k) {
        jogadatasemtela(m, ia);
        if (!dele()) break;
        ASSERT_EQ(abertura(m, clube), inicio2) << "temporada 2, data " << m.estado.dataatual;
        if (continuar(m, ia) == ProximaEtapa::FimTemporada) break;
    }
    EXPECT_GT(m.financas[static_cast<size_t>(clube)].juros, 0);
    std::error_code ec;
    std::filesystem::remove_all(pasta, ec);
}
