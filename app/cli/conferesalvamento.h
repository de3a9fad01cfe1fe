#pragma once
// "simular --conferir-salvamento": at every date the game is saved, the save loaded and the
// loaded game saved again; both files must be byte for byte the same, and the loaded game must
// play the date exactly as the game in memory does.
#include <filesystem>
#include <memory>
#include <string>

#include "match/interacao.h"

namespace tarvello {
struct Mundo;
}

namespace tarvello::cli {

class ConfereSalvamento {
public:
    // Files go to a folder of their own under `pasta` (`nome` and the process id), removed when
    // the object goes.
    explicit ConfereSalvamento(const std::filesystem::path& pasta,
                               const std::string& nome = "conferir");
    ~ConfereSalvamento();

    // Saves `m`, loads it and saves the loaded game. Returns "" when both files match, else
    // the first difference. On success `copia()` holds the loaded game, ready to play on (it
    // takes the world's random sequence, which no save holds).
    std::string confere(Mundo& m);
    Mundo* copia() { return copia_.get(); }
    // After both games played the date: "" when they are the same, else the first record
    // that differs. The copy is dropped.
    std::string compara(Mundo& m);

private:
    std::filesystem::path pasta_;
    std::unique_ptr<Mundo> copia_;
};

// The coaches' answers of `ia`, and the save check at the end of a coach's turn, where a person
// who changed his club on the main screen saves: the turn's changes, which the date's matches
// may undo before the next date's check, must save and load too. One coach's turn is checked a
// date, taking the coaches in turn. The first failure is kept (with the coach's slot) and no
// further turn is checked.
class InteracaoConferida : public Interacao {
public:
    InteracaoConferida(Interacao& ia, ConfereSalvamento& conferencia)
        : ia_(ia), conferencia_(conferencia) {}
    const std::string& erro() const { return erro_; }

    void turno(Mundo& m, int k, const TEventosTurno& eventos) override;
    void contusao(const Mundo& m, int time) override { ia_.contusao(m, time); }
    int substitutocontusao(Mundo& m, int jogo, int lado, int contundido,
                           const std::vector<int>& candidatos) override {
        return ia_.substitutocontusao(m, jogo, lado, contundido, candidatos);
    }
    void intervalo(Mundo& m, int jogo) override { ia_.intervalo(m, jogo); }
    void aviso(const std::string& texto) override { ia_.aviso(texto); }
    void leiloes(Mundo& m, int quantos) override { ia_.leiloes(m, quantos); }
    void ofertasemprego(Mundo& m) override { ia_.ofertasemprego(m); }
    std::vector<int> escolhebatedores(const Mundo& m, int time, const std::vector<int>& disponiveis,
                                      const std::vector<int>& sugestao) override {
        return ia_.escolhebatedores(m, time, disponiveis, sugestao);
    }
    void mostradisputa(const Mundo& m, const TDisputaPenaltis& d) override {
        ia_.mostradisputa(m, d);
    }
    void cobrapenalti(const Mundo& m, int time, const std::vector<int>& candidatos, int sugestao,
                      const std::function<TCobrancaPenalti(int batedor)>& cobra) override {
        ia_.cobrapenalti(m, time, candidatos, sugestao, cobra);
    }
    void mostrapenalti(const Mundo& m, int time, const TCobrancaPenalti& c) override {
        ia_.mostrapenalti(m, time, c);
    }
    void penaltimarcado(const Mundo& m) override { ia_.penaltimarcado(m); }

private:
    Interacao& ia_;
    ConfereSalvamento& conferencia_;
    std::string erro_;
};

// The first record in which two worlds differ ("jogadores[12] byte 56"), empty when none does.
std::string primeiradiferenca(const Mundo& a, const Mundo& b);

}  // namespace tarvello::cli
