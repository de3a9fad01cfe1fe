// What a human coach does on his turn, through the operations the screens and the headless robot
// coach share: the turn order, the side he lines up, and the choices that are checked before they
// change the world.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "club/elenco.h"
#include "club/transferencias.h"
#include "competitions/calendario.h"
#include "match/escalacao.h"
#include "match/taticas.h"
#include "model/mundo.h"
#include "season/vez.h"

#include "../apoio/mundopequeno.h"

using namespace tarvello;
using namespace tarvello::teste;

namespace {

// One league of 20 clubs, clubs 0, 3 and 6 human-run by coaches 0..2, on the first league date.
Mundo ligacomtreshumanos() {
    Mundo m = mundoliga(2, 1, 1);
    m.estado.temporada = 1;
    m.estado.dataatual = 1;
    m.estado.numtecnicoshumanos = 3;
    for (int k = 0; k < kMaxHumanos; ++k) m.estado.timedotecnico[k] = -1;
    for (int k = 0; k < 3; ++k) {
        m.estado.timedotecnico[k] = 3 * k;
        m.times[static_cast<size_t>(3 * k)].humano = 1;
    }
    montacalendario(m);
    montajogos(m, kLiga, 0);
    proximadata(m);
    m.estado.competicaoatual = m.calendario[static_cast<size_t>(m.estado.dataatual - 1)].competicao;
    return m;
}

}  // namespace

TEST(Vez, OrdemTimeDaVezEConfirmacao) {
    Mundo m = ligacomtreshumanos();
    // The coach of the club on screen goes first, the others in slot order.
    m.estado.timeatual = 6;
    EXPECT_EQ(ordemdavez(m), (std::vector<int>{2, 0, 1}));
    m.estado.timeatual = 3;
    EXPECT_EQ(ordemdavez(m), (std::vector<int>{1, 0, 2}));

    EXPECT_EQ(assumevez(m, 2), "");
    EXPECT_EQ(m.estado.timeatual, 6);
    EXPECT_EQ(timedavez(m), 6);
    EXPECT_FALSE(vezdaselecao(m, 2));
    EXPECT_NE(assumevez(m, 4), "");  // no fifth coach
    EXPECT_EQ(m.estado.timeatual, 6);

    // "Jogar >>" with nothing confirmed: the computer's line-up; a confirmed one is kept.
    ASSERT_EQ(linhade(m, 6), nullptr);
    confirmavez(m);
    const TEscalacao* linha = linhade(m, 6);
    ASSERT_NE(linha, nullptr);
    const int goleiro = (*linha)[kSlotGoleiro];
    EXPECT_GT(goleiro, 0);
    confirmavez(m);
    EXPECT_EQ(linhade(m, 6), linha);

    // A coach out of a job: nobody plays for him, and the first coach with a club is the one
    // whose screen opens on a date nobody plays.
    m.estado.timedotecnico[0] = -1;
    EXPECT_EQ(vezsemjogo(m), 1);
    EXPECT_NE(assumevez(m, 0), "");
}

TEST(Vez, EscolhasConferidas) {
    Mundo m = ligacomtreshumanos();
    const int meu = primeirojogador(m, 0), outro = primeirojogador(m, 1);
    const int32_t capitao = m.times[0].capitao;
    struct Caso {
        const char* nome;
        std::function<std::string(Mundo&)> acao;
        bool aceita;
        std::function<bool(const Mundo&)> depois;  // what the world shows afterwards
    };
    const Caso casos[] = {
        {"capitão do elenco", [&](Mundo& w) { return definecapitao(w, 0, meu); }, true,
         [&](const Mundo& w) { return w.times[0].capitao == meu; }},
        {"capitão de outro clube", [&](Mundo& w) { return definecapitao(w, 0, outro); }, false,
         [&](const Mundo& w) { return w.times[0].capitao == capitao; }},
        {"capitão inexistente", [&](Mundo& w) { return definecapitao(w, 0, 0); }, false,
         [&](const Mundo& w) { return w.times[0].capitao == capitao; }},
        {"cobrador do elenco", [&](Mundo& w) { return definecobrador(w, 0, meu + 1); }, true,
         [&](const Mundo& w) { return w.times[0].cobradorfaltas == meu + 1; }},
        {"cobrador de clube inexistente", [&](Mundo& w) { return definecobrador(w, 99, meu); },
         false, [](const Mundo&) { return true; }},
        {"estilo", [](Mundo& w) { return mudatatica(w, 0, Tatica::Estilo, 2); }, true,
         [](const Mundo& w) { return w.times[0].estilo == 2; }},
        {"ataques fora da lista", [](Mundo& w) { return mudatatica(w, 0, Tatica::Ataques, 2); },
         false, [](const Mundo& w) { return w.times[0].concentraataques != 2; }},
        {"tática de clube do computador",
         [](Mundo& w) { return mudatatica(w, 1, Tatica::Marcacao, 1); }, false,
         [&](const Mundo& w) { return w.times[1].marcacao == m.times[1].marcacao; }},
        {"proposta por jogador de outro clube",
         [&](Mundo& w) { return motivosemproposta(w, outro, 0); }, true, nullptr},
        {"proposta pelo próprio jogador", [&](Mundo& w) { return motivosemproposta(w, meu, 0); },
         false, nullptr},
        {"compra de quem não está à venda", [&](Mundo& w) { return motivosemcompra(w, outro, 0); },
         false, nullptr},
        {"compra sem dinheiro",
         [&](Mundo& w) {
             w.jogadores[static_cast<size_t>(outro)].avenda = 1;
             w.jogadores[static_cast<size_t>(outro)].precovenda = w.times[0].dinheiro + 1;
             return motivosemcompra(w, outro, 0);
         },
         false, nullptr},
        {"compra à venda com dinheiro",
         [&](Mundo& w) {
             w.jogadores[static_cast<size_t>(outro)].avenda = 1;
             w.jogadores[static_cast<size_t>(outro)].precovenda = 0;
             return motivosemcompra(w, outro, 0);
         },
         true, nullptr},
    };
    for (const Caso& c : casos) {
        Mundo w = m;
        const std::string r = c.acao(w);
        EXPECT_EQ(r.empty(), c.aceita) << c.nome << ": " << r;
        if (c.depois) {
            EXPECT_TRUE(c.depois(w)) << c.nome;
        }
    }
}
