#pragma once
// "TForm69": the knock-out rounds of a continental cup in one confederation: the 15 ties from the
// round of 16 to the final, both legs' scores and shoot-outs, the 16 clubs' crests and the
// champion once the cup is over. A selector switches between the cups.
#include <QDialog>
#include <vector>

#include "ui/partes/chave_eliminatoria.h"

class QComboBox;
class QLabel;

namespace tarvello {

struct Mundo;

class TelaChaveContinental : public QDialog {
    Q_OBJECT
public:
    static constexpr int kCaixas = 15;

    // `competicao` 4 or 6 and `confederacao` 1 or 2: the cup shown first.
    TelaChaveContinental(const Mundo& m, int competicao, int confederacao,
                         QWidget* parent = nullptr);

    void mostra(int competicao, int confederacao);

    // What box 1..15 shows: the two clubs' names and the result; the champion's label.
    QString nome(int caixa, int lado) const;
    QString resultado(int caixa) const;
    QString campeao() const;
    // Entries of the cup selector.
    QStringList copas() const;

private:
    struct Copa {
        int competicao, confederacao;
    };
    void limpa();

    const Mundo& m_;
    std::vector<Copa> copas_;
    QComboBox* seletor_ = nullptr;
    ChaveEliminatoria* chave_ = nullptr;
    QLabel* campeao_ = nullptr;
    QLabel* aviso_ = nullptr;  // when the knock-out rounds are not drawn yet
};

}  // namespace tarvello
