#pragma once
#include "newgame/screens/janela_progresso.h"

namespace tarvello {

class NovoJogo;

// Loading screen: "Inicializando o jogo...", a progress bar 0..100. The work starts from a
// one-shot timer once the window has been painted.
class TelaCarregando : public JanelaProgresso {
    Q_OBJECT
public:
    TelaCarregando(NovoJogo& jogo, QWidget* parent = nullptr);

signals:
    void concluido();
    void falhou(const QString& mensagem);

protected:
    void reject() override {}  // the user cannot close it
    void trabalha() override;

private:
    NovoJogo& jogo_;
};

}  // namespace tarvello
