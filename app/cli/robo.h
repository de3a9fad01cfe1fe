#pragma once
// The robot coach of "simular --robo": every human coach of the run acts through the game's own
// operations, where and as a person at the screens would. Three policies: `aleatorio` takes a
// random legal action (or none) at every point where a person may act, `sensato` does what a
// sensible coach does, `passivo` only presses "Jogar >>" and answers every question with its
// default. Its own generator draws its choices, so the world's sequence is the game's alone.
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "club/leilao.h"
#include "match/interacao.h"

namespace tarvello::cli {

enum class PoliticaRobo { Aleatorio, Sensato, Passivo };

// Reads "aleatorio", "sensato" or "passivo"; false for anything else.
bool lepolitica(const std::string& texto, PoliticaRobo& p);

// The kinds of action, in the order the JSON lists them.
enum AcaoRobo : int {
    kAcEscalacao,
    kAcEsquema,
    kAcFuncao,
    kAcCapitao,
    kAcTatica,
    kAcSubstituicao,
    kAcBatedor,
    kAcProposta,
    kAcCompra,
    kAcLista,
    kAcVenda,
    kAcLance,
    kAcEmprestimoJogador,
    kAcEmprestimoBanco,
    kAcPagamentoBanco,
    kAcRenovacao,
    kAcEstadio,
    kAcIngresso,
    kAcAmistoso,
    kAcRespostaOferta,
    kAcMulta,
    kAcConvite,
    kAcConvocacao,
    kAcOfertaEmprego,
    kAcDemissaoPedida,
    kAcAposentadoria,
    kNumAcoesRobo
};
// The JSON name of each kind ("escalacao", "esquema", ...).
const char* nomeacao(int acao);

class Robo : public Interacao {
public:
    Robo(PoliticaRobo politica, uint64_t semente);

    // Before the season's first date: friendlies and stadium works booked in the pre-season.
    void pretemporada(Mundo& m);

    const std::array<long long, kNumAcoesRobo>& acoes() const { return acoes_; }

    // Interacao
    void aviso(const std::string& texto) override;
    void leiloes(Mundo& m, int quantos) override;
    void ofertasemprego(Mundo& m) override;
    void turno(Mundo& m, int k, const TEventosTurno& eventos) override;
    int substitutocontusao(Mundo& m, int jogo, int lado, int contundido,
                           const std::vector<int>& candidatos) override;
    void intervalo(Mundo& m, int jogo) override;
    std::vector<int> escolhebatedores(const Mundo& m, int time, const std::vector<int>& disponiveis,
                                      const std::vector<int>& sugestao) override;
    void cobrapenalti(const Mundo& m, int time, const std::vector<int>& candidatos, int sugestao,
                      const std::function<TCobrancaPenalti(int batedor)>& cobra) override;

private:
    int sorteia(int n);  // 0..n-1 from the robot's own generator (0 for n <= 0)
    bool chance(int porcento) { return sorteia(100) < porcento; }
    void conta(int acao) { ++acoes_[static_cast<size_t>(acao)]; }

    void turnoclube(Mundo& m, int k, int time);
    void turnoselecao(Mundo& m, int k, int time);
    void escala(Mundo& m, int time);
    void mercado(Mundo& m, int time);
    void vende(Mundo& m, int time);
    void reforca(Mundo& m, int time);
    void banco(Mundo& m, int time);
    void contratos(Mundo& m, int time);
    void estadio(Mundo& m, int time);
    void amistoso(Mundo& m, int time, bool pretemporada);
    void aposentadoria(Mundo& m, int time);
    // A human coach's own auction (a sale or a refused renewal): the coaches bid, then it is
    // decided.
    TDesfecho leilao(Mundo& m, TLeilao& l);

    PoliticaRobo politica_;
    std::mt19937_64 gerador_;
    std::array<long long, kNumAcoesRobo> acoes_{};
};

}  // namespace tarvello::cli
