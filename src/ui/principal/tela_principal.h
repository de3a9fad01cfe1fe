#pragma once
#include <QMainWindow>
#include <filesystem>
#include <memory>

#include "club/plantel.h"

class QLabel;
class QPushButton;
class QTabWidget;

namespace tarvello {

struct Mundo;
class AcoesJogador;
class GradePlantel;
class PainelJogador;
class PainelTime;

// The human coach's hub between match days, built for the coach whose turn it is
// (`timeatual`): his squad grid with the line-up, the club's gauges, and the commands. The
// running world belongs to the game controller.
class TelaPrincipal : public QMainWindow {
    Q_OBJECT
public:
    explicit TelaPrincipal(Mundo& mundo, QWidget* parent = nullptr);
    ~TelaPrincipal() override;

    Mundo& mundo() { return *mundo_; }
    const TPlantel& plantel() const { return plantel_; }
    // Redraws the labels from the world.
    void atualiza();
    // Refills the squad grid from the world (after anything changed the squad).
    // `mantem`: keep the line-up picked on this screen (every rebuild after it opened).
    void montaplantel(bool mantem = true);
    // The options file where "Salvar escalação" is remembered for the next games.
    void defineopcoes(std::filesystem::path arquivo);
    // Grid column of a key ("status", "nome", "nxstatus", ...), -1 when unknown.
    int coluna(const QString& chave) const;

signals:
    // "Jogar >>": the coach confirmed his line-up (his club's row of the day exists).
    void jogar();
    // F7 / "Notícias": the inbox of the coach's club.
    void abrenoticias();
    // F2 / "Salvar jogo" and F3 / "Opções" of the "Opções" menu.
    void salvarjogo();
    void abreopcoes();
    // "Se demitir" of the "Opções" menu (the controller asks and acts).
    void sedemitir();

protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void ajustaaotamanho();
    void preenchegrade();
    void mostracontagem();
    void clicou(int linha, int coluna);
    void escolhefuncao(int linha);
    void abreclubes(int time);  // "Ver todos os times"
    void abrebusca();           // "Procurar jogador"
    void elencomudou();         // after a purchase, sale or loan
    void abrefinancas();
    void abreemprestimo();
    void ordena(int coluna);
    void confirma();
    int jogadordalinha(int linha) const;

    Mundo* mundo_;
    TPlantel plantel_;
    int ordemsalario_ = 0, ordemvalor_ = 0;  // last sort direction of the two headers
    bool crescido_ = false;                  // grown to the squad's height on first showing

    QPushButton* jogar_;
    QLabel* motivo_;    // why "Jogar >>" is disabled
    QLabel* bandeira_;  // the club's flag (its state's in Brazil)
    QLabel* clube_;
    QLabel* tecnico_;
    QLabel* seudinheiro_;
    QLabel* dinheiro_;
    QLabel* data_;
    QLabel* liga_;
    QLabel* tatica_ = nullptr;
    QLabel* noticias_;
    QLabel* adversario_;
    GradePlantel* grade_;
    QTabWidget* abas_;
    PainelTime* time_;
    PainelJogador* jogador_;
    AcoesJogador* acoes_;
};

}  // namespace tarvello
