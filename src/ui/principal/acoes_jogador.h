#pragma once
#include <QObject>
#include <cstdint>

class QMenu;
class QPoint;
class QWidget;

namespace tarvello {

struct Mundo;
struct TPlantel;
class GradePlantel;
class PainelJogador;

// What the coach does with one player of his squad: propose a contract, sell or auction him,
// change his position or number, retire him, take him off the market, send back or buy a
// loaned player. Each action opens its window over the main screen, then redraws the player's
// row and panel; what touches the whole squad is told to the main screen.
class AcoesJogador : public QObject {
    Q_OBJECT
public:
    AcoesJogador(Mundo& mundo, TPlantel& plantel, GradePlantel* grade, PainelJogador* painel,
                 QWidget* janela);

    // The player's menu, opened by a right click on the grid at `pos` (viewport coordinates).
    void menu(const QPoint& pos);
    // That menu for player `jogador`, in the window's type, not shown; the caller owns it.
    QMenu* menujogador(int jogador);
    void propoecontrato(int jogador);
    void vende(int jogador);
    void mudaposicao(int jogador);
    void escolhenumero(int jogador);
    void aposenta(int jogador);
    void retiravenda(int jogador);

signals:
    // A purchase, sale or loan: the squad list is rebuilt.
    void elencomudou();
    // The line-up's counts and the formations it allows changed.
    void escalacaomudou();
    // A player's position changed: the coach looks at the line-up again before playing.
    void conferirescalacao();

private:
    void leiloa(int jogador, int32_t preco);  // preco < 0: the price is computed
    void mostra(int jogador);                 // the player's row and panel again

    Mundo* mundo_;
    TPlantel* plantel_;
    GradePlantel* grade_;
    PainelJogador* painel_;
    QWidget* janela_;
};

}  // namespace tarvello
