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
#include "match/taticas.h"
#include "model/mundo.h"
#include "newgame/novojogo.h"
#include "season/vez.h"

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

namespace {

// What the human coach does on his turn before the check at its end, and what the check must
// say: "" when the turn's world saves and loads, else a text the refusal names.
struct CasoVez {
    const char* nome;
    void (*faz)(Mundo& m, int clube);
    const char* motivo;
};

const CasoVez kVezes[] = {
    {"nada feito", [](Mundo&, int) {}, ""},
    {"a escalação do computador", [](Mundo& m, int clube) { escalacomputador(m, {clube}); }, ""},
    {"um número de camisa que o jogo não grava",
     [](Mundo& m, int clube) {
         m.jogadores[static_cast<size_t>(elenco(m, clube)[0])].numero = 200;
     },
     "numero 200"},
};

// The coach's turn as the computer plays it, then the case's action.
class VezDoCaso : public InteracaoComputador {
public:
    VezDoCaso(const CasoVez& c, int clube) : caso_(c), clube_(clube) {}
    void turno(Mundo& m, int k, const TEventosTurno& eventos) override {
        InteracaoComputador::turno(m, k, eventos);
        caso_.faz(m, clube_);
    }

private:
    const CasoVez& caso_;
    int clube_;
};

}  // namespace

TEST(ConferenciaSalvamento, FimDaVezDoTecnicoSalvaECarrega) {
    EscolhasJogo e;
    e.paises = {29};
    e.sistemadisputa = 4;
    e.numtecnicoshumanos = 1;
    const auto jogo = teste::jogodoexemplo("conferencia_vez", 3, e);
    const int clube = jogo->mundo().ligas[0].times[0][2];
    ASSERT_EQ(jogo->escolhetime(1, clube, "Humano"), "");
    ASSERT_EQ(jogo->inicializa(), "");
    jogo->primeiratela();
    Mundo& m = jogo->mundo();
    InteracaoComputador ia;
    while (ordemdavez(m).empty()) {
        jogadatasemtela(m, ia);
        ASSERT_NE(continuar(m, ia), ProximaEtapa::FimTemporada);
    }
    abredatasemtela(m, ia);

    for (const CasoVez& c : kVezes) {
        SCOPED_TRACE(c.nome);
        Mundo w = m, gemeo = m;
        cli::ConfereSalvamento conferencia(teste::pastatemporaria("conferencia_vez"), "vez");
        VezDoCaso a(c, clube), b(c, clube);
        cli::InteracaoConferida conferida(a, conferencia);
        jogavezessemtela(w, conferida);
        jogavezessemtela(gemeo, b);
        if (*c.motivo == '\0') {
            EXPECT_EQ(conferida.erro(), "");
            // The check leaves the world as a date played without it.
            EXPECT_EQ(cli::primeiradiferenca(w, gemeo), "");
        } else {
            EXPECT_NE(conferida.erro().find("vez do técnico 1"), std::string::npos)
                << conferida.erro();
            EXPECT_NE(conferida.erro().find(c.motivo), std::string::npos) << conferida.erro();
        }
    }
}
