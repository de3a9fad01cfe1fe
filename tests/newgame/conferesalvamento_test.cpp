// The headless save check: a game saved and loaded before a date must play that date as the game
// in memory does, and the check must name the first record where they part.
#include <gtest/gtest.h>

#include <string>

#include "../../app/cli/conferesalvamento.h"
#include "../apoio/jogoexemplo.h"
#include "../apoio/pastatemporaria.h"
#include "database/gerador.h"
#include "match/diajogo.h"
#include "match/interacao.h"
#include "model/mundo.h"
#include "newgame/novojogo.h"

using namespace tarvello;

namespace {

// What is done to the loaded copy before both games play the date (and undone after, so that
// only what the date played differently is left), and whether the check must find a difference.
struct CasoConferencia {
    const char* nome;
    void (*planta)(Mundo& copia);
    void (*desfaz)(Mundo& copia);
    bool difere;
};

void nada(Mundo&) {}

const CasoConferencia kCasos[] = {
    {"nada mudado", nada, nada, false},
    {"um jogador mais forte", [](Mundo& c) { c.jogadores[1].forca += 1; }, nada, true},
    // Without the fallback league the loaded game plays that league at once, not minute by
    // minute, with other draws: the results part, which is why the save keeps it.
    {"sem a liga que o técnico demitido acompanha", [](Mundo& c) { defineligareserva(c, -1); },
     [](Mundo& c) { defineligareserva(c, 1); }, true},
};

}  // namespace

TEST(ConferenciaSalvamento, JogoCarregadoJogaADataComoOJogoNaMemoria) {
    EscolhasJogo e;
    e.paises = {29, 11};
    e.sistemadisputa = 4;
    e.numtecnicoshumanos = 0;
    const auto jogo = teste::jogodoexemplo("conferencia_salvamento", 5, e);
    ASSERT_EQ(jogo->inicializa(), "");
    jogo->primeiratela();
    Mundo& m = jogo->mundo();
    InteracaoComputador ia;
    // Up to the first league date, where no league has a human club: the league a dismissed
    // coach keeps watching is the one played minute by minute.
    while (m.estado.competicaoatual != kLiga) {
        jogadatasemtela(m, ia);
        ASSERT_NE(continuar(m, ia), ProximaEtapa::FimTemporada);
    }
    defineligareserva(m, 1);
    abredatasemtela(m, ia);

    for (const CasoConferencia& c : kCasos) {
        SCOPED_TRACE(c.nome);
        Mundo w = m;
        cli::ConfereSalvamento conferencia(teste::pastatemporaria("conferencia_salvamento"));
        ASSERT_EQ(conferencia.confere(w), "");
        ASSERT_NE(conferencia.copia(), nullptr);
        Mundo& copia = *conferencia.copia();
        EXPECT_EQ(ligareservaatual(copia), 1);
        c.planta(copia);
        InteracaoComputador a, b;
        jogavezessemtela(w, a);
        jogavezessemtela(copia, b);
        c.desfaz(copia);
        const std::string r = conferencia.compara(w);
        if (c.difere)
            EXPECT_NE(r, "");
        else
            EXPECT_EQ(r, "") << r;
    }
}
