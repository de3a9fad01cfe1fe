#pragma once
#include <QTabWidget>

class QLabel;
class QPushButton;

namespace tarvello {

struct Mundo;

// The "Jogador" tab of the main screen: the chosen player's figures and the buttons of what the
// coach may do with him. The buttons only ask; the main screen acts.
class PainelJogador : public QTabWidget {
    Q_OBJECT
public:
    PainelJogador(const Mundo& mundo, QWidget* pai);

    // Shows a player (0: none, every button off).
    void mostra(int jogador);
    int jogador() const { return jogador_; }
    // A renewed contract stands: no second proposal until the screen is rebuilt.
    void travacontrato();
    // A retired player cannot be retired twice.
    void travaaposentadoria();

signals:
    void mudaposicao(int jogador);
    void vende(int jogador);
    void propoecontrato(int jogador);
    void retiravenda(int jogador);
    void aposenta(int jogador);

private:
    const Mundo* mundo_;
    int jogador_ = 0;
    QLabel* nome_;
    QLabel* posicao_;
    QLabel* forca_;
    QLabel* idade_;
    QLabel* salario_;
    QLabel* passe_;
    QLabel* jogos_;
    QLabel* gols_;
    QLabel* amarelos_;
    QLabel* habilidades_;
    QLabel* situacao_;
    QLabel* contrato_;
    QPushButton* botaoposicao_;
    QPushButton* botaocontrato_;
    QPushButton* botaoaposenta_;
    QPushButton* botaoretiravenda_;
    QPushButton* botaovende_;
};

}  // namespace tarvello
