/*
 * Answers the match's questions with modal windows: an injury replacement choice, the match screen
 * in half-time mode, sounds for an injury and an awarded penalty, and a warning box; penalty
 * questions go to the penalty windows member.
 */
#include "match/screens/interacao_janelas.h"

#include "match/screens/dialogos_partida.h"
#include "match/screens/partida_tela.h"
#include "match/screens/sons_tela.h"
#include "model/mundo.h"
#include "ui/partes/tela.h"

namespace tarvello {

int InteracaoJanelas::substitutocontusao(Mundo& m, int jogo, int lado, int contundido,
                                         const std::vector<int>& candidatos) {
    // `jogo` is 1-based, hence the minus one, and `lado` picks the side within that match.
    const int time = m.diajogo.jogos[static_cast<size_t>(jogo - 1)].time(lado);
    TelaContusao t(m, time, contundido, candidatos, pai_);
    t.exec();
    return t.escolhido();
}

void InteracaoJanelas::intervalo(Mundo& m, int jogo) {
    TelaPartida t(m, jogo, true, pai_);
    t.exec();
}

void InteracaoJanelas::contusao(const Mundo& m, int) { tocasom(m, Som::Contusao); }

void InteracaoJanelas::penaltimarcado(const Mundo& m) { tocasom(m, Som::Penalti); }

void InteracaoJanelas::aviso(const std::string& texto) {
    mostramensagem(pai_, QString::fromStdString(texto), Icone::Aviso);
}

}  // namespace tarvello
